#pragma once
// An ini file held in memory: read whole when made, written back only when asked.
// Sections and keys are found without regard to letter case, as in Windows ini files;
// their order and spelling are kept, and so is every key nobody asked about.
//
// On disk the file is Windows-1252 unless it starts with a byte-order mark (UTF-8 or
// UTF-16); it is written back in the encoding it was read in.
//
// Line rules: lines are trimmed; empty lines and lines starting with ";" are skipped;
// "[name]" starts a section; any other line is a key, split at its first "=" (key and value
// trimmed). A line without "=" is kept as a key with an empty value. A key that occurs twice
// in a section reads as its first occurrence; a section that occurs twice is merged.
// A line break in a section name, key or value written becomes one blank, so that a value
// can never add keys or sections to the file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace txp {

// Utf8 is UTF-8 without a byte-order mark, for files of other programs that use it.
enum class IniEncoding { Win1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

class TMemIniFile {
 public:
  explicit TMemIniFile(std::filesystem::path fileName);
  // A file without a byte-order mark is read (and a new one written) in plainEncoding.
  TMemIniFile(std::filesystem::path fileName, IniEncoding plainEncoding);
  TMemIniFile(const TMemIniFile&) = delete;
  TMemIniFile& operator=(const TMemIniFile&) = delete;
  virtual ~TMemIniFile() = default;

  const std::filesystem::path& FileName() const { return fFileName; }
  // Re-reads the file, dropping unsaved changes.
  void Reload();
  // Replaces the contents with the given text (UTF-8, lines as in a file).
  void SetText(std::string_view text);
  // The contents as text in file layout (UTF-8, CRLF line ends).
  std::string GetText() const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal, or hexadecimal with "$" or "0x"; anything else gives def.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // An integer; non-zero is true; no integer gives def.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // A number with "." as decimal separator; anything else gives def.
  double ReadFloat(std::string_view section, std::string_view key, double def) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Key names of a section, in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Section names, in file order.
  std::vector<std::string> ReadSections() const;
  // "key=value" lines of a section, in file order.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;
  // Adds an empty section when there is none of that name.
  void AddSection(std::string_view section);
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);
  void Clear();

  // True after any change since the file was read or last written.
  bool Modified() const { return fModified; }
  IniEncoding Encoding() const { return fEncoding; }
  // The encoding the next write uses (a new file gets the plain encoding).
  void SetEncoding(IniEncoding encoding) { fEncoding = encoding; }

  // Writes the contents to the file (temporary file renamed over the old one). Returns
  // false on failure with the reason in LastError(); characters that the file's encoding
  // cannot hold are written as "?" and counted in UnmappableCount().
  virtual bool UpdateFile();
  const std::string& LastError() const { return fLastError; }
  std::size_t UnmappableCount() const { return fUnmappable; }

 protected:
  // Lets a subclass clear the read-only permission before the write.
  bool WriteOut(bool clearReadOnly);

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  static const Entry* FindEntry(const Section& s, std::string_view key);

  std::filesystem::path fFileName;
  std::vector<Section> fSections;
  IniEncoding fPlainEncoding = IniEncoding::Win1252;
  IniEncoding fEncoding = IniEncoding::Win1252;
  bool fModified = false;
  std::string fLastError;
  std::size_t fUnmappable = 0;
};

// The text of an ini file's bytes: a byte-order mark decides the encoding, else
// plainEncoding; found receives the encoding read.
std::string DecodeIniBytes(std::string_view bytes, IniEncoding plainEncoding, IniEncoding& found);
// The bytes of an ini file holding text (UTF-8) in the encoding, its mark included; the
// count of characters written as "?" goes to *unmappable when given.
std::string EncodeIniText(std::string_view text, IniEncoding encoding, std::size_t* unmappable = nullptr);

// Letter-case-blind equality of ASCII letters, as ini names are compared.
bool SameIniName(std::string_view a, std::string_view b);
// Integer text as ini files hold it: decimal, or hexadecimal with "$" or "0x".
bool ParseIniInteger(std::string_view text, int& value);

}  // namespace txp
