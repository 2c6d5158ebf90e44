#pragma once
// What the fuzz targets share: a scratch file of their own and a hard stop for a broken
// rule, so that libFuzzer keeps the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace txfuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A file of this process in the temporary folder, named with the given extension.
inline std::filesystem::path ScratchFile(const char* extension) {
  return std::filesystem::temp_directory_path() /
         ("tx_fuzz_" + std::to_string(::getpid()) + extension);
}

inline void WriteScratch(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

[[noreturn]] inline void Broken(const char* rule) {
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

}  // namespace txfuzz
