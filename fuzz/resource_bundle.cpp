// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Resource bundles on arbitrary file contents: the input becomes one .res
// file (which one follows from its length) of an otherwise sound bundle,
// which the bundle operations then read. A file that fails the structural
// check must make its localizations absent; one that passes must be safe for
// ICU to read, so that no input crashes inside ICU's resource reader.
//
// ICU keeps every bundle it opens for the life of the process, keyed by its
// path, so an input that passes the check is written to a directory of its
// own (or ICU would answer from the earlier file); the others share one.
// Each kept bundle holds a memory mapping per file, and a process has some
// 65,000: only the localization whose files hold the input is read, and
// after kFreshDirectories inputs that reached ICU the rest share the one
// directory too (there the check still runs on each input, and ICU answers
// from the files it kept).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "FuzzSupport.h"
#include "platform/ResourceFileCheck.h"
#include "platform/Services.h"
#include "tongwell/TongwellExtensions.h"

namespace {

namespace fs = std::filesystem;
using namespace tongwell;

constexpr const char* kFiles[] = {"res_index", "root", "en", "fr", "fr_CA"};
constexpr size_t kFreshDirectories = 12000;

// The sound files, compiled by the build from fuzz/resource_bundle/*.txt.
const std::map<std::string, std::string>& soundFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> result;
    for (const char* name : kFiles) {
      std::ifstream in(fs::path(TONGWELL_FUZZ_BUNDLE_DIR) / (std::string(name) + ".res"), std::ios::binary);
      result[name] = std::string(std::istreambuf_iterator<char>(in), {});
      if (result[name].empty()) std::abort();
    }
    return result;
  }();
  return files;
}

// Writes each file through a new inode, so that a file ICU has mapped is
// never truncated under it.
void writeFile(const fs::path& file, std::string_view contents) {
  const fs::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }
  fs::rename(temporary, file);
}

void writeBundle(const fs::path& directory, std::string_view replaced, std::string_view contents) {
  fs::create_directories(directory);
  for (const auto& [name, bytes] : soundFiles()) {
    writeFile(directory / (name + ".res"), name == replaced ? contents : std::string_view(bytes));
  }
}

// Reads what the localization whose chain holds `replaced` offers.
void readBundle(const Bundle& bundle, std::string_view replaced) {
  const platform::Services& services = platform::services();
  if (replaced == "res_index") {
    services.bundleLocalizations(bundle);
    return;
  }
  for (const char* key : {"greeting", "farewell", "same", "long", "nested", "numbers"}) {
    services.bundleLocalizedString(bundle, key, replaced);
  }
  if (replaced == "en") TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, "greeting");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  soundFiles();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static size_t fresh = 0;
  const fs::path base = fs::path(fuzz::isolateFromMachineSettings()) / "bundles";
  const std::string_view contents = fuzz::asText(data, size);
  const char* replaced = kFiles[size % std::size(kFiles)];
  const bool sound = platform::checkResourceBytes(contents).sound;
  const bool ownDirectory = sound && fresh < kFreshDirectories;
  const fs::path directory = ownDirectory ? base / std::to_string(fresh++) : base / "shared";
  writeBundle(directory, replaced, contents);
  readBundle(Bundle(directory.string()), replaced);
  // ICU keeps its mappings of the files once they are gone.
  if (ownDirectory) fs::remove_all(directory);
  return 0;
}
