#include "toolkit/core/Files.h"

#include "tests/support/FileContents.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

#include <unistd.h>

#include <filesystem>

TEST_CASE("a save replaces the file whole or leaves it as it was")
{
    const auto folder = std::filesystem::temp_directory_path() / Format("FilesTest%d", getpid());
    std::filesystem::create_directory(folder);
    const ScopeExit cleanUp{[&] { std::filesystem::remove_all(folder); }};
    const AnsiString name = (folder / "file.txt").string();

    SaveFile(name, "a longer first text");
    SaveFile(name, "second");
    const auto fail = [](TStream& stream) {
        stream.WriteText("half");
        throw Exception{"failed"};
    };
    CHECK_THROWS_AS(SaveFile(name, fail), Exception);
    CHECK(LoadFile(name) == "second");
    CHECK(std::distance(std::filesystem::directory_iterator{folder}, {}) == 1);

    CHECK_THROWS_AS(LoadFile(folder.string()), EStreamError);
    CHECK_THROWS_AS(SaveFile(name + "/below", "text"), EStreamError);
}

TEST_CASE("a point in a directory's name begins no extension")
{
    CHECK(ExtractFileExt("C:\\a.b\\name").empty());
    CHECK(ChangeFileExt("C:\\a.b\\name.x.y", ".z") == "C:\\a.b\\name.x.z");
    CHECK(ExtractFileName("C:name") == "name");
}
