#pragma once
// What the loaders' fuzz targets share: a private data and assets folder per process, a
// quiet log, and a way to write the input where a loader reads it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Called first by every target: folders under /tmp, nothing printed below errors... nor those.
void Setup();
const std::filesystem::path& DataDir();
const std::filesystem::path& AssetsDir();
// Empties the data folder (files moved aside by one input must not slow the next).
void ClearDataDir();
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// A finding that no sanitizer would see: the loader broke one of its promises.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
