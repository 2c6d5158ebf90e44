// A compound file mapped rather than read: its streams, of both sector sizes, small and big,
// are those the whole reading gives; names are found whatever their case; anything but an
// ordinary compound file of at most 512 MB is refused with a sentence before it is mapped.
#include "platform/compound/CompoundView.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnvironment.h"
#include "platform/compound/CompoundFile.h"

using namespace txp;
namespace fs = std::filesystem;

TEST(CompoundView, StreamsAreThoseTheWholeReadingGives) {
  const fs::path dir = txtest::MakeTempDir("compound_view");
  for (int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    f.root.Stream("1").bytes = "small";
    f.root.Stream("2").bytes = std::string(100000, 'b');
    f.root.Stream("Title").bytes = std::string(4096, 't');  // the first size in big sectors
    TCompoundElement pool{"Pool", true, {}, {}, {}};
    pool.Stream("inner").bytes = "inside";
    f.root.children.push_back(pool);
    const fs::path file = dir / ("v" + std::to_string(version) + ".OLE");
    std::string error;
    ASSERT_TRUE(SaveCompound(file.string(), f, &error)) << error;
    TCompoundFile whole;
    ASSERT_TRUE(LoadCompound(file.string(), whole, &error)) << error;
    TCompoundView view;
    ASSERT_TRUE(view.Open(file.string(), &error)) << error;
    EXPECT_EQ(view.Bytes().size(), fs::file_size(file));
    for (const char* name : {"1", "2", "Title"}) {
      const TCompoundElement* e = view.Find(name);
      ASSERT_NE(e, nullptr) << name;
      std::string bytes;
      ASSERT_TRUE(view.Read(*e, bytes, &error)) << error;
      EXPECT_TRUE(bytes == whole.root.Find(name)->bytes) << name;
      EXPECT_EQ(view.Size(*e), bytes.size());
    }
    EXPECT_NE(view.Find("TITLE"), nullptr);
    ASSERT_NE(view.Find("Pool"), nullptr);
    std::string bytes;
    EXPECT_FALSE(view.Read(*view.Find("Pool"), bytes, &error)) << "a storage is no stream";
    EXPECT_EQ(view.Find("3"), nullptr);
  }
}

TEST(CompoundView, AnythingButAnOrdinaryCompoundFileIsRefused) {
  const fs::path dir = txtest::MakeTempDir("compound_view_refused");
  const std::string fifo = (dir / "pipe.OLE").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  txtest::WriteFileBytes(dir / "text.OLE", "not a compound file");
  txtest::WriteFileBytes(dir / "empty.OLE", "");
  // A file past 512 MB, made sparse: refused by its size before it is mapped.
  {
    std::FILE* f = std::fopen((dir / "huge.OLE").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    fs::resize_file(dir / "huge.OLE", (std::uint64_t{512} << 20) + 1);
  }
  const struct {
    fs::path file;
    const char* said;
  } rows[] = {{dir / "missing.OLE", "does not exist"},
              {fifo, "a pipe"},
              {dir, "a folder"},
              {dir / "text.OLE", "not a compound file"},
              {dir / "empty.OLE", "not a compound file"},
              {dir / "huge.OLE", "larger than 512 MB"}};
  for (const auto& row : rows) {
    TCompoundView view;
    std::string error;
    EXPECT_FALSE(view.Open(row.file.string(), &error)) << row.file;
    EXPECT_NE(error.find(row.said), std::string::npos) << row.file << ": " << error;
    EXPECT_FALSE(view.IsOpen());
  }
}
