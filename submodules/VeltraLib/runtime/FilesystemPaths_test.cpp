// Canonical paths, types, name parts, attributes, times, identity and links.

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/FilesystemTestSupport.h"
#include "runtime/platform/ShellLink.h"

namespace {

using orvik::Filesystem;
using namespace orvik::testing;

class FilesystemPaths : public FilesystemFixture {};

TEST_F(FilesystemPaths, RealpathIsLexicalAbsoluteAndNormal) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const std::string d = dir_.path();
    // Each result comes from the text alone. In the third case the doubled slashes collapse and
    // ".." then removes "a", which leaves "/b".
    const Case cases[] = {
        {d + "/a/b", d + "/a/b"},
        {d + "/a/./b/", d + "/a/b"},
        {d + "//a//../b", d + "/b"},
        {d + "/missing/../x.txt", d + "/x.txt"},  // need not exist
        {d + "/%HOME%.txt", d + "/%HOME%.txt"},   // never expanded inside the library
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(fs_.realpath(c.input, false), c.expected) << c.input;
    EXPECT_EQ(fs_.realpath("", false), "");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The name lacks the link extension, so asking to follow changes nothing and only the current
    // directory is put in front.
    EXPECT_EQ(fs_.realpath("rel/name", true), std::string(cwd) + "/rel/name");
    // The empty path above is covered as well: canonical returns before it reaches its warning.
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemPaths, RealpathDoesNotFollowSymbolicLinks) {
    makeDir(at("real"));
    ASSERT_EQ(::symlink(at("real").c_str(), at("alias").c_str()), 0);
    // Following concerns link files only. Were symbolic links resolved, the result would be under
    // "real".
    EXPECT_EQ(fs_.realpath(at("alias/x"), true), at("alias/x"));
}

TEST_F(FilesystemPaths, UserPathExpandsEnvironmentThenCanonicalises) {
    ::setenv("VELTRA_FS_TEST_DIR", dir_.path().c_str(), 1);
    // The variable is replaced first, and "x/.." is removed from the expanded path afterwards.
    EXPECT_EQ(fs_.userPath("%VELTRA_FS_TEST_DIR%/x/../y", false), at("y"));
    // realpath takes the percent signs literally, so the name is relative and lands under the
    // current directory, not under the test's.
    EXPECT_EQ(fs_.realpath("%VELTRA_FS_TEST_DIR%/y", false).find(dir_.path()), std::string::npos);
    EXPECT_EQ(fs_.userPath("", false), "");
}

TEST_F(FilesystemPaths, RealpathFollowsOneLinkFileWhenAsked) {
    writeFile(at("report.txt"), "r");
    // The link name has no extension, so symlink appends one and the file is report.lnk.
    ASSERT_TRUE(fs_.symlink(at("report.txt"), at("report")));
    ASSERT_TRUE(exists(at("report.lnk")));
    ::rename(at("report.lnk").c_str(), at("report.LNK").c_str());
    // The upper-case extension shows that isLinkName ignores case.
    EXPECT_EQ(fs_.realpath(at("report.LNK"), true), at("report.txt"));
    EXPECT_EQ(fs_.realpath(at("report.LNK"), false), at("report.LNK"));

    // A link to a link is followed one level only.
    ASSERT_TRUE(fs_.symlink(at("report.LNK"), at("second")));  // the target is followed first
    // symlink had already followed report.LNK, so second.lnk stores report.txt and a single step
    // reaches it.
    EXPECT_EQ(fs_.realpath(at("second.lnk"), true), at("report.txt"));
    // A real chain has to be written directly, because symlink would store the final file instead
    // of the link file.
    orvik::platform::ShellLink chained{at("report.LNK"), dir_.path() + "/", "report"};
    ASSERT_TRUE(orvik::platform::writeShellLink(at("chain.lnk"), chained));
    EXPECT_EQ(fs_.realpath(at("chain.lnk"), true), at("report.LNK"));

    // A ".lnk" file that does not load stays its own path.
    writeFile(at("broken.lnk"), "not a link at all");
    // followLink returns nothing for contents that do not parse, and canonical falls back to the
    // path itself.
    EXPECT_EQ(fs_.realpath(at("broken.lnk"), true), at("broken.lnk"));
}

TEST_F(FilesystemPaths, TypeOfEachKind) {
    writeFile(at("file.bin"), "x");
    makeDir(at("dir"));
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(fs_.symlink(at("file.bin"), at("link")));
    writeFile(at("broken.lnk"), std::string(100, 'z'));
    ASSERT_EQ(::symlink(at("file.bin").c_str(), at("sym").c_str()), 0);
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("dangling").c_str()), 0);
    // type looks at the kind before it tries to load a link. Without that order it would open this
    // FIFO, and opening one for reading waits for a writer.
    ASSERT_EQ(::mkfifo(at("fifo.lnk").c_str(), 0600), 0);  // must not block

    struct Case {
        std::string path;
        bool resolve;
        Filesystem::type_t expected;
    };
    // link.lnk appears twice because only resolve separates LINK from REGULAR. The dangling link
    // is MISSING since its status is asked of the target.
    const Case cases[] = {
        {at("dir"), true, Filesystem::DIRECTORY},
        {at("file.bin"), true, Filesystem::REGULAR},
        {at("link.lnk"), true, Filesystem::LINK},
        {at("link.lnk"), false, Filesystem::REGULAR},
        {at("broken.lnk"), true, Filesystem::REGULAR},
        {at("pipe"), true, Filesystem::FIFO},
        {at("fifo.lnk"), true, Filesystem::FIFO},
        {"/dev/null", true, Filesystem::CHARACTER},
        {at("sym"), true, Filesystem::REGULAR},  // a link handed in is followed
        {at("dangling"), true, Filesystem::MISSING},
        {at("missing"), true, Filesystem::MISSING},
        {"", true, Filesystem::MISSING},
    };
    for (const Case& c : cases) EXPECT_EQ(fs_.type(c.path, c.resolve), c.expected) << c.path << " " << c.resolve;
}

TEST_F(FilesystemPaths, FileComponents) {
    // The directory has to exist: its name stays whole only because type finds a directory there.
    // Otherwise the cases below would split it into "photos" and "2024".
    makeDir(at("photos.2024"));
    struct Case {
        std::string path;
        bool firstDot;
        std::string name;
        std::string extension;
    };
    // The trailing slash and the "sub/.." are gone before the name is split, as realpath runs
    // first. For ".profile" the only dot is at 0, so the name is empty and the rest is the
    // extension.
    const Case cases[] = {
        {at("archive.tar.gz"), true, "archive", "tar.gz"},
        {at("archive.tar.gz"), false, "archive.tar", "gz"},
        {at(".profile"), false, "", "profile"},
        {at("README"), false, "README", ""},
        {at("photos.2024"), false, "photos.2024", ""},
        {at("photos.2024/"), true, "photos.2024", ""},
        {at("name."), false, "name", ""},
        {at("sub/../x.y"), false, "x", "y"},
        {"/", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        auto [name, extension] = fs_.fileComponents(c.path, false, c.firstDot);
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
    // With resolve set a link file gives its target's parts.
    writeFile(at("photo.jpeg"), "j");
    ASSERT_TRUE(fs_.symlink(at("photo.jpeg"), at("pic")));
    EXPECT_EQ(fs_.fileComponents(at("pic.lnk"), true, false), std::make_pair(std::string("photo"), std::string("jpeg")));
    // The same path without resolve is split as the link file's own name.
    EXPECT_EQ(fs_.fileComponents(at("pic.lnk"), false, false), std::make_pair(std::string("pic"), std::string("lnk")));
}

TEST_F(FilesystemPaths, AttributesMapAndReadOnlySurvivesSetAndGet) {
    writeFile(at("plain"), "p");
    writeFile(at(".hidden"), "h");
    makeDir(at("dir"));
    // A file with no bit to report must not give 0, as that value is kept for failures such as the
    // missing path below.
    EXPECT_EQ(fs_.attributes(at("plain"), false), Filesystem::ATTRIBUTE_NORMAL);
    EXPECT_EQ(fs_.attributes(at(".hidden"), false), Filesystem::ATTRIBUTE_HIDDEN);
    EXPECT_EQ(fs_.attributes(at("dir"), false), Filesystem::ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(fs_.attributes(at("missing"), false), 0u);  // never every bit set
    EXPECT_EQ(fs_.attributes("", false), 0u);

    ASSERT_TRUE(fs_.setAttributes(at("plain"), Filesystem::ATTRIBUTE_READONLY | 0x20, false));
    // The extra 0x20 is not stored, so exactly the read-only bit comes back.
    EXPECT_EQ(fs_.attributes(at("plain"), false), Filesystem::ATTRIBUTE_READONLY);
    struct stat info {};
    ASSERT_EQ(::stat(at("plain").c_str(), &info), 0);
    // The mask covers the write bits of owner, group and others; read-only has to clear all three.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    ASSERT_TRUE(fs_.setAttributes(at("plain"), 0, false));
    EXPECT_EQ(fs_.attributes(at("plain"), false), Filesystem::ATTRIBUTE_NORMAL);

    // A directory keeps its write bits: its entries must stay removable.
    ASSERT_TRUE(fs_.setAttributes(at("dir"), Filesystem::ATTRIBUTE_READONLY | Filesystem::ATTRIBUTE_DIRECTORY, false));
    // setAttributes reported success above although it changed nothing, so the result alone does
    // not show that a directory became read-only.
    EXPECT_EQ(fs_.attributes(at("dir"), false), Filesystem::ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(fs_.setAttributes(at("missing"), Filesystem::ATTRIBUTE_READONLY, false));
}

TEST_F(FilesystemPaths, LastWriteTimeSurvivesSetAndGet) {
    writeFile(at("f"), "x");
    // The last three digits are a fraction of a second, 123 ms, and would be lost if the time were
    // kept in whole seconds.
    const uint64_t when = 1700000000123ull;  // 2023-11-14, with milliseconds
    struct stat before {};
    ASSERT_EQ(::stat(at("f").c_str(), &before), 0);
    ASSERT_TRUE(fs_.setMtime(at("f"), when, true));
    EXPECT_EQ(fs_.mtime(at("f"), true), when);
    struct stat after {};
    ASSERT_EQ(::stat(at("f").c_str(), &after), 0);
    // Taken before setMtime and compared after it, this shows that setting one time leaves the
    // other alone.
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);  // access time untouched
    EXPECT_EQ(after.st_atim.tv_nsec, before.st_atim.tv_nsec);

    EXPECT_FALSE(fs_.setMtime(at("f"), 0, true));
    // The refused zero must not have reached the file.
    EXPECT_EQ(fs_.mtime(at("f"), true), when);
    EXPECT_EQ(fs_.mtime(at("missing"), true), 0u);
    EXPECT_FALSE(fs_.setMtime(at("missing"), when, true));
    // The smallest accepted time also sets the file apart from the value used before, so the
    // checks below can tell whether the link or its target was changed.
    ASSERT_TRUE(fs_.setMtime(at("f"), 1, true));
    EXPECT_EQ(fs_.mtime(at("f"), true), 1u);

    // Resolve clear changes a symbolic link itself, not its target.
    ASSERT_EQ(::symlink(at("f").c_str(), at("sym").c_str()), 0);
    ASSERT_TRUE(fs_.setMtime(at("sym"), when + 5000, false));
    // Reading with resolve clear is needed to see the link's own time; the target still reports 1.
    EXPECT_EQ(fs_.mtime(at("sym"), false), when + 5000);
    EXPECT_EQ(fs_.mtime(at("f"), true), 1u);
    // Resolve set on a link file changes its target.
    ASSERT_TRUE(fs_.symlink(at("f"), at("lf")));
    ASSERT_TRUE(fs_.setMtime(at("lf.lnk"), when, true));
    // The target moves from 1 back to the earlier value, which proves that lf.lnk was followed.
    EXPECT_EQ(fs_.mtime(at("f"), true), when);
}

TEST_F(FilesystemPaths, HardLinksShareIdentity) {
    writeFile(at("one"), "data");
    EXPECT_EQ(fs_.inode(at("one")).links, 1u);
    ASSERT_TRUE(fs_.hardlink(at("one"), at("two")));
    Filesystem::inode_t a = fs_.inode(at("one")), b = fs_.inode(at("two"));
    // A failed lookup gives zeros, so without this check two failures would pass as equal
    // identities.
    EXPECT_NE(a.index, 0u);
    EXPECT_EQ(a.volume, b.volume);
    EXPECT_EQ(a.index, b.index);
    // Both names count as links to one file, and either of them reports the new total.
    EXPECT_EQ(b.links, 2u);
    EXPECT_EQ(readFile(at("two")), "data");

    Filesystem::inode_t none = fs_.inode(at("missing"));
    EXPECT_EQ(none.volume + none.index + none.links, 0u);
    // An existing name is refused, not replaced.
    EXPECT_FALSE(fs_.hardlink(at("one"), at("two")));  // exists already
    EXPECT_FALSE(fs_.hardlink("", at("three")));
    EXPECT_FALSE(fs_.hardlink(at("missing"), at("three")));
}

TEST_F(FilesystemPaths, SymlinkWritesTheThreeFields) {
    makeDir(at("d"));
    makeDir(at("out"));
    writeFile(at("d/photo.jpeg"), "jpeg");
    ASSERT_TRUE(fs_.symlink(at("d/photo.jpeg"), at("out/pic")));
    orvik::platform::ShellLink link;
    ASSERT_TRUE(orvik::platform::readShellLink(at("out/pic.lnk"), link));
    EXPECT_EQ(link.target, at("d/photo.jpeg"));
    // The directory keeps its trailing separator, unlike the target.
    EXPECT_EQ(link.workingDirectory, at("d/"));
    // The description is the file name up to its first dot.
    EXPECT_EQ(link.description, "photo");
    EXPECT_EQ(fs_.type(at("out/pic.lnk"), true), Filesystem::LINK);

    // Cyrillic names come back unchanged.
    const std::string name = "\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82.tar.gz";  // отчёт.tar.gz
    makeDir(at("\xd0\xb0\xd1\x80\xd1\x85\xd0\xb8\xd0\xb2"));  // архив
    const std::string target = at("\xd0\xb0\xd1\x80\xd1\x85\xd0\xb8\xd0\xb2/" + name);
    writeFile(target, "t");
    // The name already ends in the link extension, in upper case, so nothing may be appended; the
    // last check of this group looks for a doubled one.
    ASSERT_TRUE(fs_.symlink(target, at("out/\xd1\x81\xd1\x81\xd1\x8b\xd0\xbb\xd0\xba\xd0\xb0.LNK")));
    ASSERT_TRUE(orvik::platform::readShellLink(at("out/\xd1\x81\xd1\x81\xd1\x8b\xd0\xbb\xd0\xba\xd0\xb0.LNK"), link));
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.workingDirectory, at("\xd0\xb0\xd1\x80\xd1\x85\xd0\xb8\xd0\xb2/"));
    // Cutting at a dot is sound for UTF-8, as that byte never occurs inside a multi-byte
    // character. Only the part before ".tar.gz" remains.
    EXPECT_EQ(link.description, "\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82");
    EXPECT_FALSE(exists(at("out/\xd1\x81\xd1\x81\xd1\x8b\xd0\xbb\xd0\xba\xd0\xb0.LNK.lnk")));

    // A directory target; the root has no component and writes nothing.
    ASSERT_TRUE(fs_.symlink(at("d"), at("out/dirlink")));
    ASSERT_TRUE(orvik::platform::readShellLink(at("out/dirlink.lnk"), link));
    EXPECT_EQ(link.target, at("d"));
    EXPECT_EQ(link.description, "d");
    // The failure comes before the link file is written, so no root.lnk may appear.
    EXPECT_FALSE(fs_.symlink("/", at("out/root")));
    EXPECT_FALSE(exists(at("out/root.lnk")));
    EXPECT_FALSE(fs_.symlink("", at("out/x")));
    EXPECT_FALSE(fs_.symlink(at("d"), ""));
}

TEST_F(FilesystemPaths, RecreatingALinkReplacesOnlyTheLinkFile) {
    writeFile(at("old.txt"), "old content");
    writeFile(at("new.txt"), "new content");
    ASSERT_TRUE(fs_.symlink(at("old.txt"), at("l")));
    // This is the file the first call made, since "l" was given the extension. symlink does not
    // follow the link name, so the old target stays out of it.
    ASSERT_TRUE(fs_.symlink(at("new.txt"), at("l.lnk")));
    EXPECT_EQ(fs_.realpath(at("l.lnk"), true), at("new.txt"));
    EXPECT_EQ(readFile(at("old.txt")), "old content");

    // A symbolic link at the link file's name is replaced, not written through.
    ASSERT_EQ(::symlink(at("old.txt").c_str(), at("s.lnk").c_str()), 0);
    ASSERT_TRUE(fs_.symlink(at("new.txt"), at("s.lnk")));
    EXPECT_EQ(readFile(at("old.txt")), "old content");
    EXPECT_EQ(fs_.realpath(at("s.lnk"), true), at("new.txt"));
    // No temporary file is left beside the link.
    size_t entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_.path())) ++entries;
    // The four are old.txt, new.txt, l.lnk and s.lnk; a leftover temporary file would make five.
    EXPECT_EQ(entries, 4u);
}

TEST_F(FilesystemPaths, ExtendedAttributesSurviveSetAndGet) {
    writeFile(at("f"), "x");
    // The explicit length of 3 keeps the NUL inside the value; built from the literal alone the
    // string would end after "a".
    std::vector<Filesystem::xattr_t> wanted = {{"origin", "stowbox"}, {"binary", std::string("a\0b", 3)}};
    uint64_t missed = fs_.setXattrs(at("f"), wanted);
    // Only a complete miss is taken as lack of support. If some attributes were stored and others
    // not, the next check fails.
    if (missed == wanted.size()) GTEST_SKIP() << "the temporary file system takes no user attributes";
    EXPECT_EQ(missed, 0u);
    auto got = fs_.xattrs(at("f"));
    // The system lists attributes in no promised order, so both sides are sorted before they are
    // compared.
    std::sort(got.begin(), got.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(got, wanted);

    // The empty name and the one with a NUL are refused, which makes 2. "ok" is still tried, as a
    // bad entry does not stop the loop.
    EXPECT_EQ(fs_.setXattrs(at("f"), {{"", "v"}, {std::string("a\0b", 3), "v"}, {"ok", "v"}}), 2u);
    // realpath accepts a path that does not exist, so each attribute fails on its own and the
    // count equals the size.
    EXPECT_EQ(fs_.setXattrs(at("missing"), wanted), wanted.size());
    EXPECT_TRUE(fs_.xattrs(at("missing")).empty());
}

}  // namespace

namespace {

using orvik::Filesystem;
using namespace orvik::testing;

class FilesystemPathFailures : public FilesystemFixture {};

TEST_F(FilesystemPathFailures, PathWithANulByteNamesNothing) {
    writeFile(at("f"), "keep");
    makeDir(at("d"));
    // Cut at the NUL, this would be the path of the existing file, so a call that passed it on as
    // a C string would act on "f".
    const std::string cut = at("f") + std::string(1, '\0') + "tail";
    const std::string dirCut = at("d") + std::string(1, '\0') + "x";
    EXPECT_EQ(fs_.type(cut, true), Filesystem::MISSING);
    EXPECT_EQ(fs_.read(cut), "");
    EXPECT_FALSE(fs_.write(cut, "x", 1));
    EXPECT_FALSE(fs_.resize(cut, 0));
    EXPECT_FALSE(fs_.remove(cut));
    EXPECT_FALSE(fs_.remove(dirCut));
    // With the path cut short this could succeed, because "d" is already there.
    EXPECT_FALSE(fs_.makePath(dirCut));
    EXPECT_FALSE(fs_.rename(cut, at("g")));
    // The contents show that none of the write, resize, remove and rename calls above reached the
    // file.
    EXPECT_EQ(readFile(at("f")), "keep");
    EXPECT_TRUE(exists(at("d")));
}

TEST_F(FilesystemPathFailures, RelativePathWithoutACurrentDirectoryIsWarnedAbout) {
    // The current directory belongs to the whole process, so it is saved here and restored before
    // the results are checked.
    char saved[4096];
    ASSERT_NE(::getcwd(saved, sizeof saved), nullptr);
    makeDir(at("gone"));
    ASSERT_EQ(::chdir(at("gone").c_str()), 0);
    // Removing the directory while the process is in it leaves relative paths with nothing to
    // start from, which makes platform::absolute return an empty string.
    ASSERT_EQ(::rmdir(at("gone").c_str()), 0);
    std::string result = fs_.realpath("some/relative/name", false);
    ASSERT_EQ(::chdir(saved), 0);
    // canonical hands the path back as given. Its 18 bytes fit within the 64 quoted, so the
    // warning shows all of it.
    EXPECT_EQ(result, "some/relative/name");
    EXPECT_TRUE(logged(orvik::Log::WARNING,
                       "Failed to get the canonical path of the address with 18 symbols, the tail is \"some/relative/name\""));
}

}  // namespace
