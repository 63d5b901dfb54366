/*
 * Tests how documents are saved to and loaded from a real folder on disk. A save must replace a
 * file completely or leave it as it was, which is tried by letting each system call fail in turn.
 * Loading must tell a file that is absent or empty from one that exists but cannot be read.
 */
#include "platform/documents_folder.hpp"

#include <gmock/gmock.h>

#include "support/scratch_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct DocumentsFolderTest : testing::Test {
  test::ScratchFolder folder;
  DocumentsFolder documents{folder.path()};
};

TEST_F(DocumentsFolderTest, WhicheverStepOfASaveFailsTheFileIsWhollyOldOrWhollyNew) {
  int failing = 0;
  int calls = 0;
  // Wraps a system call so that all wrapped calls are numbered together and the one whose number
  // is `failing` returns -1 without being made. Before each of them, the file must still hold its
  // old text.
  const auto unlessDue = [&](auto step) {
    return [&, step](auto... arguments) {
      // A crash at this moment would leave what is there now.
      EXPECT_EQ(folder.read("user.txt"), "old");
      return ++calls == failing ? -1 : step(arguments...);
    };
  };
  // Writes less than it is asked to, which forces the save to continue until all is written. It
  // ignores the length given, so the text saved must have an even number of bytes.
  const auto writeTwoBytes = [](int file, const void* bytes, std::size_t) {
    return ::write(file, bytes, 2);
  };
  DocumentsFolder flaky(folder.path(),
                        {unlessDue(::creat), unlessDue(writeTwoBytes), unlessDue(::fsync),
                         unlessDue(::close), unlessDue(::rename)});

  // One creat, three writes of two bytes for "newest", then fsync, close and rename. The
  // additional round of the loop lets nothing fail and must succeed.
  constexpr int steps = 7;
  for (failing = 1; failing <= steps + 1; ++failing) {
    SCOPED_TRACE(failing);
    folder.write("user.txt", "old");
    calls = 0;
    EXPECT_EQ(flaky.saveValue("user.txt", "newest"), failing > steps);
    EXPECT_EQ(folder.read("user.txt"), failing > steps ? "newest" : "old");
    EXPECT_THAT(folder.names(), ElementsAre("user.txt"));
  }
}

TEST_F(DocumentsFolderTest, ASaveClearsAwayWhatACrashLeftAndKeepsLinksAndPermissions) {
  constexpr auto shared = fs::perms{0660};
  fs::permissions(folder.write("real.txt", "old"), shared);
  // Longer than the new text, so anything left of it would show in the result.
  folder.write("real.txt.tmp", "half of a much longer text");
  fs::create_symlink("real.txt", folder.path() / "user.txt");

  EXPECT_TRUE(documents.saveValue("user.txt", "new"));
  EXPECT_EQ(folder.read("real.txt"), "new");
  EXPECT_EQ(fs::status(folder.path() / "real.txt").permissions(), shared);
  EXPECT_THAT(folder.names(), ElementsAre("real.txt", "user.txt"));
}

TEST_F(DocumentsFolderTest, AFileThatMayNotBeWrittenStaysAsItIs) {
  // Renaming over a file needs only rights to its folder, so the save has to look at the
  // permissions of the file itself.
  fs::permissions(folder.write("user.txt", "old"), fs::perms::owner_read);
  EXPECT_FALSE(documents.saveValue("user.txt", "new"));
  EXPECT_EQ(documents.loadValue("user.txt"), "old");
}

TEST_F(DocumentsFolderTest, AMissingOrEmptyFileIsToldFromOneThatCannotBeRead) {
  folder.write("empty.txt", "");
  // Opening a pipe without a writer would normally block, so the load must notice what it is and
  // return.
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.txt").c_str(), 0600), 0);
  fs::create_symlink("unmounted/user.txt", folder.path() / "link.txt");
  EXPECT_EQ(documents.loadValue("missing.txt"), "");
  EXPECT_EQ(documents.loadValue("empty.txt"), "");
  EXPECT_EQ(documents.loadValue("pipe.txt"), std::nullopt);
  EXPECT_EQ(documents.loadValue("link.txt"), std::nullopt);
}

}  // namespace
}  // namespace platform
