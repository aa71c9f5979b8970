/* Loaded into the app with LD_PRELOAD by the window start-up benchmark: notes when the first frame
 * reaches the window (the first SDL_RenderPresent returns) and how long SDL's start took, writes
 * them as one line to the descriptor named by RSD_PROBE_FD, and ends the process there when
 * RSD_PROBE_EXIT is set. Any build of the app can be measured this way, unchanged.
 *   line: "present_ns=<CLOCK_MONOTONIC> init_ns=<in SDL_Init*> window_ns=<CLOCK_MONOTONIC> cpu_ns=<all threads>"
 * The processor time is the figure a busy machine disturbs least. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long Clock(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static long long Now(void) { return Clock(CLOCK_MONOTONIC); }

static long long initNs = 0;
static long long windowNs = 0;
static int presented = 0;

static void* Next(const char* name) {
  void* f = dlsym(RTLD_NEXT, name);
  if (f == NULL) {
    fprintf(stderr, "first-present probe: %s not found\n", name);
    _exit(90);
  }
  return f;
}

int SDL_Init(Uint32 flags) {
  static int (*real)(Uint32) = NULL;
  if (real == NULL) real = (int (*)(Uint32))Next("SDL_Init");
  const long long begin = Now();
  const int result = real(flags);
  initNs += Now() - begin;
  return result;
}

int SDL_InitSubSystem(Uint32 flags) {
  static int (*real)(Uint32) = NULL;
  if (real == NULL) real = (int (*)(Uint32))Next("SDL_InitSubSystem");
  const long long begin = Now();
  const int result = real(flags);
  initNs += Now() - begin;
  return result;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static SDL_Window* (*real)(const char*, int, int, int, int, Uint32) = NULL;
  if (real == NULL) real = (SDL_Window * (*)(const char*, int, int, int, int, Uint32)) Next("SDL_CreateWindow");
  SDL_Window* window = real(title, x, y, w, h, flags);
  if (windowNs == 0) windowNs = Now();
  return window;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*) = NULL;
  if (real == NULL) real = (void (*)(SDL_Renderer*))Next("SDL_RenderPresent");
  real(renderer);
  if (presented) return;
  presented = 1;
  const long long at = Now();
  const char* fd = getenv("RSD_PROBE_FD");
  if (fd != NULL) {
    char line[200];
    const int n = snprintf(line, sizeof line, "present_ns=%lld init_ns=%lld window_ns=%lld cpu_ns=%lld\n", at, initNs, windowNs,
                           Clock(CLOCK_PROCESS_CPUTIME_ID));
    if (n > 0 && write(atoi(fd), line, (size_t)n) < 0) perror("first-present probe");
  }
  if (getenv("RSD_PROBE_EXIT") != NULL) _exit(0);
}
