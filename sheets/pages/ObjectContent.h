#pragma once
// What an object page's object is, read from the object's own compound image. A file the
// user inserted is held the way packaged files are: a "\1Ole10Native" stream with the file's
// label, path and bytes, and a "\1CompObj" stream naming the kind ("Package"). An object
// stored by another program is only named (its "\1CompObj" user type); its bytes are never
// changed. Anything that cannot be read is "Unknown content", its bytes kept as they are.
#include <string>
#include <string_view>

enum class TObjectKind { Empty, File, Foreign, Unknown };

struct TObjectContent {
  TObjectKind kind = TObjectKind::Empty;
  std::string className;  // "Package" for a file; the user type of another program's object
  std::string fileName;   // a file: its name as inserted (no folder)
  std::string data;       // a file: its bytes
  std::string problem;    // Unknown: why
  // Another program's object: the device-independent bitmap its cached picture holds
  // ("\2OlePres000" with the clipboard format 8), empty when it has none.
  std::string previewDib;
};

// A bitmap file (as picture readers take it) made of a device-independent bitmap; empty
// when the bitmap's header cannot be read.
std::string BitmapFileOfDib(std::string_view dib);

// The content of an object image (the compound document inside an object stream).
TObjectContent ProbeObjectImage(std::string_view image);

// The compound image holding a file (its name without folder, its bytes). Empty, with
// problem set, when it cannot be built.
std::string BuildFileObjectImage(const std::string& fileName, std::string_view data, std::string& problem);
