#include "toolkit/core/ComponentStream.h"

#include "tests/support/Damage.h"
#include "tests/support/SampleComponents.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

#include <cstring>

namespace {

constexpr std::size_t kHeaderSize = 12;

AnsiString StreamOf(const TPersistent& object)
{
    TMemoryStream stream;
    WriteComponentStream(stream, object);
    return stream.GetBytes();
}

void Read(std::string_view bytes, TPersistent& object)
{
    TMemoryStream stream{bytes};
    ReadComponentStream(stream, object);
}

// A stream whose header vouches for any body, as one made on purpose would.
AnsiString Sealed(std::string_view good, std::string_view body)
{
    std::uint32_t sizeAndChecksum[] = {static_cast<std::uint32_t>(body.size()), 2166136261U};
    for (const char byte : body)
        sizeAndChecksum[1] = (sizeAndChecksum[1] ^ static_cast<unsigned char>(byte)) * 16777619U;
    AnsiString bytes{good.substr(0, kHeaderSize)};
    std::memcpy(&bytes[sizeof(std::uint32_t)], sizeAndChecksum, sizeof sizeAndChecksum);
    return bytes.append(body);
}

struct TStreamed
{
    TStreamed()
    {
        FillSample(Source);
        Source.Friend = &Other;
        Other.SetName("Other");
        Bytes = StreamOf(Source);
    }

    TComponent Owner{nullptr};
    TSample Source{&Owner};
    TSample Other{&Owner};
    TSample Target{&Owner};
    AnsiString Bytes;
};

} // namespace

TEST_CASE_FIXTURE(TStreamed, "a component stream brings back what is stored and no more")
{
    Target.Lines.Add("former");
    Target.Items.Add();
    Read(Bytes, Target);
    CHECK(DescribeSample(Target) == DescribeSample(Source));
    CHECK(Target.Friend == &Other);
    CHECK(Target.WideText == Source.WideText);
    CHECK(Target.Secret.empty());
    CHECK(Target.LoadedCount == 1);
    CHECK(StreamOf(TSampleItem{}).find("Width") == AnsiString::npos);
}

TEST_CASE_FIXTURE(TStreamed, "a stream that is cut off, damaged or of another class is refused")
{
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        CHECK_THROWS_AS(Read(Bytes.substr(0, i), Target), EStreamError);
        AnsiString changed = Bytes;
        changed[i] ^= 0x40;
        CHECK_THROWS_AS(Read(changed, Target), EStreamError);
    }
    CHECK(DescribeSample(Target) == DescribeSample(Other));
    CHECK_THROWS_AS(Read(Bytes, Target.GetPart()), EStreamError);
    CHECK_THROWS_AS(Read(Bytes, Target.Items), EStreamError);
}

TEST_CASE_FIXTURE(TStreamed, "damage behind a good checksum does no harm either")
{
    const AnsiString body = Bytes.substr(kHeaderSize);
    REQUIRE(Sealed(Bytes, body) == Bytes);
    std::mt19937 random{1};
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        try {
            Read(Sealed(Bytes, Damaged(body, "\1\2\3\4\5\6\7\10\x7F\xFF", random)), Target);
        } catch (const EStreamError&) {
            ++refused;
        }
    }
    CHECK(refused > 0);
    CHECK_FALSE(Target.IsLoading());
}
