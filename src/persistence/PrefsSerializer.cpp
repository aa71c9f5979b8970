#include "persistence/PrefsSerializer.h"

#include "engine/Log.h"
#include "persistence/Base64.h"
#include "persistence/Nrbf.h"
#include "persistence/PrefsStore.h"

namespace rsd {
namespace {

template <class T>
constexpr nrbf::ElementType kElementType = std::same_as<T, bool> ? nrbf::ElementType::Boolean : nrbf::ElementType::Int32;

}  // namespace

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
std::string PrefsSerializer<T>::Serialize(const std::vector<T>& list) {
  const std::vector<std::int32_t> values(list.begin(), list.end());
  return base64::Encode(nrbf::EncodeList(kElementType<T>, values));
}

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
std::optional<std::vector<T>> PrefsSerializer<T>::Deserialize(std::string_view base64) {
  const auto bytes = base64::Decode(base64);
  if (!bytes) throw PrefsFormatError({}, "not Base64 text");
  auto values = nrbf::DecodeList(kElementType<T>, *bytes);
  if (!values) return std::nullopt;
  std::vector<T> list;
  list.reserve(values->size());
  for (const std::int32_t v : *values) list.push_back(static_cast<T>(v));
  return list;
}

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
void PrefsSerializer<T>::SaveList(eng::KeyValueStore& store, std::string_view key, const std::vector<T>& list) {
  store.SetText(key, Serialize(list));
}

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
std::vector<T> PrefsSerializer<T>::LoadList(const eng::KeyValueStore& store, std::string_view key) {
  if (!store.HasKey(key)) return {};
  const auto text = store.GetText(key);
  if (!text) throw PrefsStore::WrongKind(store, key, "text");
  std::optional<std::vector<T>> list;
  try {
    list = Deserialize(*text);
  } catch (const PrefsFormatError& e) {
    throw e.WithKey(key);
  }
  if (!list) throw PrefsFormatError(key, "the stored list is null");
  return std::move(*list);
}

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
std::vector<T> PrefsSerializer<T>::LoadListOrDefault(const eng::KeyValueStore& store, std::string_view key) {
  try {
    return LoadList(store, key);
  } catch (const PrefsFormatError& e) {
    eng::log::Write("PrefsSerializer - " + std::string(e.what()) + "; using an empty list");
    return {};
  }
}

template class PrefsSerializer<bool>;
template class PrefsSerializer<std::int32_t>;

}  // namespace rsd
