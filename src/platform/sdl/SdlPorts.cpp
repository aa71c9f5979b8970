#include "platform/sdl/SdlPorts.h"

#include <SDL_mixer.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define RSD_MIXER_LOADED_LATE 1
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/sdl/Diagnostics.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlOwners.h"
#include "platform/sdl/Window.h"
#include "text/Text.h"

namespace eng::sdl {

// ---- audio ----

namespace {
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Effects take channels from 0 up, one per clip; the music voices sit far above them.
constexpr int kMusicChannelBase = 64;

bool IsVoice(int voice) { return voice >= 0 && voice < Audio::kMusicVoices; }

// SDL_mixer and the codec libraries it pulls in (dozens: synthesisers, sound servers, decoders)
// are loaded with the first sound rather than with the program, whose start they would slow by
// the time it takes to map and relocate them all.
struct MixerApi {
  int (*Init)(int);
  void (*Quit)();
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  void (*FreeChunk)(Mix_Chunk*);
  int (*HaltChannel)(int);
  int (*Volume)(int, int);
  int (*PlayChannel)(int, Mix_Chunk*, int);
  int (*Playing)(int);
  Mix_Chunk* (*GetChunk)(int);
};

const MixerApi* mix = nullptr;  // set by the first SdlAudio::Open that finds the library

// Null (with the reason in `why`) when the library cannot be loaded.
const MixerApi* LoadMixer(std::string& why) {
#ifdef RSD_MIXER_LOADED_LATE
  static MixerApi api{};
  static bool loaded = false;
  if (loaded) return &api;
  void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    why = dlerror();
    return nullptr;
  }
  bool complete = true;
  const auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
    if (fn == nullptr) {
      complete = false;
      why = std::string(name) + " missing from libSDL2_mixer-2.0.so.0";
    }
  };
  find(api.Init, "Mix_Init");
  find(api.Quit, "Mix_Quit");
  find(api.OpenAudio, "Mix_OpenAudio");
  find(api.CloseAudio, "Mix_CloseAudio");
  find(api.AllocateChannels, "Mix_AllocateChannels");
  find(api.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(api.FreeChunk, "Mix_FreeChunk");
  find(api.HaltChannel, "Mix_HaltChannel");
  find(api.Volume, "Mix_Volume");
  find(api.PlayChannel, "Mix_PlayChannel");
  find(api.Playing, "Mix_Playing");
  find(api.GetChunk, "Mix_GetChunk");
  if (!complete) {
    dlclose(lib);
    return nullptr;
  }
  loaded = true;  // kept loaded: its threads and callbacks may outlive any one SdlAudio
  return &api;
#else
  (void)why;
  static const MixerApi api{Mix_Init, Mix_Quit, Mix_OpenAudio, Mix_CloseAudio, Mix_AllocateChannels, Mix_LoadWAV_RW,
                            Mix_FreeChunk, Mix_HaltChannel, Mix_Volume, Mix_PlayChannel, Mix_Playing, Mix_GetChunk};
  return &api;
#endif
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path soundFolder) : folder_(std::move(soundFolder)) {}

SdlAudio::~SdlAudio() {
  if (state_ != State::Open) return;
  mix->HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) mix->FreeChunk(chunk);
  }
  mix->CloseAudio();
  mix->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
  if (state_ == State::Open) return true;
  if (state_ == State::Failed) return false;
  std::string why;
  mix = LoadMixer(why);
  if (mix == nullptr) {
    state_ = State::Failed;
    Warn("No sound library, sound is off: " + why);
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    state_ = State::Failed;
    Warn(std::string("No audio device, sound is off: ") + SDL_GetError());
    return false;
  }
  mix->Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    state_ = State::Failed;
    Warn(std::string("No audio device, sound is off: ") + Mix_GetError());
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix->AllocateChannels(kMusicChannelBase + kMusicVoices);
  state_ = State::Open;
  return true;
}

std::optional<std::filesystem::path> SdlAudio::FileFor(std::string_view clip) const {
  const std::string name(clip);
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return std::nullopt;
  std::error_code ec;
  for (const char* ext : {".wav", ".ogg", ".flac", ".mp3"}) {
    std::filesystem::path p = folder_ / (name + ext);
    if (std::filesystem::exists(p, ec)) return p;
  }
  return std::nullopt;
}

void SdlAudio::NoteMissing(std::string_view clip) {
  if (missing_.insert(std::string(clip)).second) Warn("Sound missing: " + std::string(clip) + " (looked in " + folder_.string() + ")");
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto file = FileFor(clip)) {
    // The file is closed here whatever happens: SDL_mixer leaks it when it cannot tell the format.
    if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
      chunk = mix->LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
    }
    if (chunk == nullptr) Warn("Sound could not be decoded: " + file->string() + " (" + Mix_GetError() + ")");
  } else {
    NoteMissing(clip);
  }
  chunks_.emplace(std::string(clip), chunk);
  return chunk;
}

void SdlAudio::PlayEffect(std::string_view clip, float volume) {
  if (!Open()) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  auto it = channels_.find(clip);
  if (it == channels_.end()) {
    int channel = static_cast<int>(channels_.size());
    if (channel >= kMusicChannelBase) {
      Warn("Too many sound clips: " + std::string(clip) + " is not played");
      return;
    }
    it = channels_.emplace(std::string(clip), channel).first;
  }
  mix->HaltChannel(it->second);
  mix->Volume(it->second, MixVolume(volume));
  if (mix->PlayChannel(it->second, chunk, 0) < 0) Warn(std::string("Sound could not play: ") + Mix_GetError());
}

bool SdlAudio::IsPlaying(std::string_view clip) const {
  if (state_ != State::Open) return false;
  if (auto it = channels_.find(clip); it != channels_.end()) return mix->Playing(it->second) != 0;
  const auto chunk = chunks_.find(clip);
  if (chunk == chunks_.end() || chunk->second == nullptr) return false;
  for (int voice = 0; voice < kMusicVoices; ++voice) {
    const int channel = kMusicChannelBase + voice;
    if (mix->Playing(channel) != 0 && mix->GetChunk(channel) == chunk->second) return true;
  }
  return false;
}

void SdlAudio::PlayMusic(int voice, std::string_view clip, bool loop, float volume) {
  if (!IsVoice(voice) || !Open()) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  const int channel = kMusicChannelBase + voice;
  mix->Volume(channel, MixVolume(volume));
  if (mix->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) Warn(std::string("Music could not play: ") + Mix_GetError());
}

void SdlAudio::StopMusic(int voice) {
  if (IsVoice(voice) && state_ == State::Open) mix->HaltChannel(kMusicChannelBase + voice);
}

void SdlAudio::SetMusicVolume(int voice, float volume) {
  if (IsVoice(voice) && state_ == State::Open) mix->Volume(kMusicChannelBase + voice, MixVolume(volume));
}

// ---- addresses ----

std::optional<std::string> SdlUrlOpener::DesktopAddress(std::string_view url) {
  if (url.empty() || url.size() > 4096) return std::nullopt;
  // No spaces or control characters: the address goes to another program.
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; })) return std::nullopt;
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string rest(url.substr(colon + 1));
  if (scheme == "http" || scheme == "https") {
    if (rest.rfind("//", 0) != 0 || rest.size() <= 2) return std::nullopt;
    return std::string(url);
  }
  if (scheme == "mailto") return rest.empty() ? std::nullopt : std::optional<std::string>(std::string(url));
  if (scheme == "market") {
    constexpr std::string_view kDetails = "//details?";
    if (rest.rfind(kDetails, 0) != 0) return std::nullopt;
    return "https://play.google.com/store/apps/details?" + rest.substr(kDetails.size());
  }
  if (scheme == "itms-apps" || scheme == "itms-appss") {
    if (rest.rfind("//", 0) != 0 || rest.size() <= 2) return std::nullopt;
    return "https:" + rest;
  }
  return std::nullopt;
}

bool SdlUrlOpener::Open(std::string_view url) {
  const auto address = DesktopAddress(url);
  if (!address) {
    Warn("Address refused: " + std::string(url));
    return false;
  }
  if (SDL_OpenURL(address->c_str()) != 0) {
    Warn("Address could not be opened: " + *address + " (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

// ---- capture ----

FrameCapture::FrameCapture(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

void FrameCapture::CaptureToFile(std::string_view fileName) {
  // Only a plain file name: captures always land in the data folder.
  const std::filesystem::path name = std::filesystem::path(std::string(fileName)).filename();
  if (name.empty() || name == "." || name == "..") {
    Warn("Capture refused: no file name in \"" + std::string(fileName) + "\"");
    return;
  }
  pending_.push_back(folder_ / name);
}

bool FrameCapture::FileExists(std::string_view path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), ec);
}

bool FrameCapture::DeleteFile(std::string_view path) {
  std::error_code ec;
  return std::filesystem::remove(std::filesystem::path(std::string(path)), ec);
}

void FrameCapture::WriteAll(SDL_Surface* canvas) {
  auto pending = std::move(pending_);
  pending_.clear();
  for (const auto& p : pending) {
    if (canvas != nullptr && WritePngAtomically(canvas, p)) written.push_back(p);
  }
}

void FrameCapture::WriteFrame(SDL_Renderer* renderer, const Viewport& viewport) {
  if (pending_.empty()) return;
  const SDL_Rect area = viewport.CanvasPixels();
  SurfaceOwner canvas(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (canvas != nullptr) {
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, canvas->pixels, canvas->pitch) != 0) {
      Warn(std::string("Capture failed: ") + SDL_GetError());
      canvas.reset();
    }
  }
  WriteAll(canvas.get());
}

void FrameCapture::WriteFrame(SDL_Surface* frame, const Viewport& viewport) {
  if (pending_.empty()) return;
  WriteAll(frame != nullptr ? CropToCanvas(frame, viewport).get() : nullptr);
}

// ---- share ----

void DesktopClipboard::CopyText(std::string_view text, std::function<void(bool)> done) {
  const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(std::string(text).c_str()) == 0;
  if (!copied) {
    Warn(SDL_WasInit(SDL_INIT_VIDEO) == 0 ? std::string("Clipboard: no display") : std::string("Clipboard: ") + SDL_GetError());
  }
  if (done) done(copied);
}

void DesktopShare::Share(std::string_view text, std::string_view url, std::string_view imagePath) {
  std::string clip(text);
  if (!url.empty()) {
    if (!clip.empty()) clip.push_back(' ');
    clip.append(url);
  }
  lastClipboard = clip;
  std::string note;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(clip.c_str()) == 0) {
    note = tx::Get(tx::share_copied);
  } else {
    note = tx::Get(tx::share_copy_failed);
    Warn(SDL_WasInit(SDL_INIT_VIDEO) == 0 ? std::string("Clipboard: no display")
                                          : std::string("Clipboard: ") + SDL_GetError());
  }
  if (!imagePath.empty()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(std::string(imagePath)), ec)) {
      // The file name on a line of its own, so a long folder path never splits it.
      const std::filesystem::path image{std::string(imagePath)};
      note += "\n" + tx::Format<tx::share_image_saved>(image.filename().string(), image.parent_path().string());
    } else {
      note += "\n" + std::string(tx::Get(tx::share_image_not_saved));
    }
  }
  toast_.Show(note, 5.0);
}

// ---- bundle ----

DesktopPlatform::DesktopPlatform(std::filesystem::path resources, std::filesystem::path dataFolder)
    : resourceDir(std::move(resources)), audio(resourceDir / "sounds"), capture(std::move(dataFolder)), share(toast) {}

WindowOptions DesktopPlatform::Options() {
  WindowOptions o;
  o.resourceDir = resourceDir;
  o.capture = &capture;
  o.toast = &toast;
  return o;
}

}  // namespace eng::sdl
