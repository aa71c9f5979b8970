#include "persistence/PrefsSerializer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "TestSupport.h"
#include "persistence/Base64.h"
#include "persistence/Nrbf.h"
#include "platform/headless/HeadlessPorts.h"

namespace rsd {
namespace {

using IntLists = PrefsSerializer<std::int32_t>;
using BoolLists = PrefsSerializer<bool>;

// What .NET's BinaryFormatter writes (MemoryStream.ToArray) for a List<int> built by adding 1..5.
constexpr const char* kDotNetOneToFive =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAH5TeXN0ZW0uQ29sbGVjdGlvbnMuR2VuZXJpYy5MaXN0YDFbW1N5c3RlbS5JbnQzMiwgbXNjb3JsaWIs"
    "IFZlcnNpb249NC4wLjAuMCwgQ3VsdHVyZT1uZXV0cmFsLCBQdWJsaWNLZXlUb2tlbj1iNzdhNWM1NjE5MzRlMDg5XV0DAAAABl9pdGVtcwVf"
    "c2l6ZQhfdmVyc2lvbgcAAAgICAkCAAAABQAAAAUAAAAPAgAAAAgAAAAIAQAAAAIAAAADAAAABAAAAAUAAAAAAAAAAAAAAAAAAAAL";

std::vector<std::uint8_t> Bytes(std::string_view base64) { return base64::Decode(base64).value(); }
std::string Text(const std::vector<std::uint8_t>& bytes) { return base64::Encode(bytes); }

std::vector<std::int32_t> Iota(std::int32_t n) {
  std::vector<std::int32_t> v(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i * 7919 - 40000;
  return v;
}

TEST(PrefsSerializer, ReadsAndReproducesWhatDotNetWrites) {
  EXPECT_EQ(IntLists::Deserialize(kDotNetOneToFive), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

  const auto dotnet = Bytes(kDotNetOneToFive);
  const auto ours = Bytes(IntLists::Serialize({1, 2, 3, 4, 5}));
  ASSERT_EQ(ours.size(), 256u) << "the whole first working buffer";
  EXPECT_TRUE(std::equal(dotnet.begin(), dotnet.end(), ours.begin())) << "graph part byte for byte";
  EXPECT_TRUE(std::all_of(ours.begin() + static_cast<std::ptrdiff_t>(dotnet.size()), ours.end(),
                          [](std::uint8_t b) { return b == 0; }))
      << "zero tail after the end record";
}

TEST(PrefsSerializer, ShortListsEncodeTheWholeBuffer) {
  for (const auto& text : {IntLists::Serialize({}), IntLists::Serialize({3}), BoolLists::Serialize({true})}) {
    EXPECT_EQ(text.size(), 344u) << "Base64 of 256 bytes";
  }
}

TEST(PrefsSerializer, BufferGrowsLikeAMemoryStream) {
  // 12,175 ints: capacity 16384, a 65536-byte array body written in 4096-byte chunks after 204
  // bytes of records. The first chunk overflows double the 256-byte buffer and gets exactly what
  // it needs (4300); from then on the buffer doubles: 8600, 17200, 34400, 68800.
  EXPECT_EQ(Bytes(IntLists::Serialize(Iota(12175))).size(), 68800u);
  EXPECT_EQ(nrbf::ListCapacityFor(0), 0);
  EXPECT_EQ(nrbf::ListCapacityFor(1), 4);
  EXPECT_EQ(nrbf::ListCapacityFor(5), 8);
  EXPECT_EQ(nrbf::ListCapacityFor(100), 128);
}

TEST(PrefsSerializer, RoundTrips) {
  for (const std::int32_t n : {0, 1, 100, 12175}) {
    SCOPED_TRACE(n);
    const auto list = Iota(n);
    EXPECT_EQ(IntLists::Deserialize(IntLists::Serialize(list)), list);
    std::vector<bool> bools;
    for (const auto v : list) bools.push_back(v % 3 == 0);
    EXPECT_EQ(BoolLists::Deserialize(BoolLists::Serialize(bools)), bools);
  }
  const std::vector<std::int32_t> extremes{INT32_MIN, -1, 0, INT32_MAX};
  EXPECT_EQ(IntLists::Deserialize(IntLists::Serialize(extremes)), extremes);
}

TEST(PrefsSerializer, BooleanTypeNameTakesATwoByteLengthPrefix) {
  const auto bytes = Bytes(BoolLists::Serialize({true, false}));
  // Header (17 bytes), record type, object id: the class name's length prefix starts at 22.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes[22], 0x80);
  EXPECT_EQ(bytes[23], 0x01);
  const std::string name(bytes.begin() + 24, bytes.begin() + 24 + 128);
  EXPECT_TRUE(name.starts_with("System.Collections.Generic.List`1[[System.Boolean, mscorlib"));
}

TEST(PrefsSerializer, StoreRoundTripAndAbsentKey) {
  eng::headless::MemoryStore store;
  EXPECT_TRUE(IntLists::LoadList(store, "k").empty());
  EXPECT_TRUE(store.Entries().empty()) << "loading an absent list writes nothing";
  IntLists::SaveList(store, "k", {});
  EXPECT_TRUE(IntLists::LoadList(store, "k").empty());
  BoolLists::SaveList(store, "b", {true, false, true});
  EXPECT_EQ(BoolLists::LoadList(store, "b"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(store.flushCount(), 0) << "saving a list does not flush";
}

// Builds MS-NRBF streams by hand, to feed the reader shapes our own writer never produces.
class Stream {
 public:
  Stream& U8(std::uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  Stream& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Stream& Str(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      U8(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    U8(static_cast<std::uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  Stream& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& IntArray(std::int32_t id, std::vector<std::int32_t> values) {
    U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
    for (auto v : values) I32(v);
    return *this;
  }
  std::string Base64() const { return base64::Encode(bytes); }
  std::vector<std::uint8_t> bytes;
};

std::string ListName(std::string_view element) {
  return "System.Collections.Generic.List`1[[" + std::string(element) +
         ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
}

// System class record of List<int> with the three members in the usual order (values follow).
Stream& ListClass(Stream& s, std::int32_t id = 1, std::string_view element = "System.Int32") {
  return s.U8(4).I32(id).Str(ListName(element)).I32(3).Str("_items").Str("_size").Str("_version").U8(7).U8(0).U8(0)
      .U8(8).U8(8).U8(8);
}

TEST(PrefsSerializer, ReadsOtherLegalShapesOfTheGraph) {
  struct Case {
    const char* name;
    Stream stream;
    std::optional<std::vector<std::int32_t>> expected;
  };
  std::vector<Case> cases;
  {
    Stream s;  // a library record and a non-system class record (another runtime's core library)
    s.Header().U8(12).I32(2).Str("System.Private.CoreLib");
    s.U8(5).I32(1).Str(ListName("System.Int32")).I32(3).Str("_items").Str("_size").Str("_version");
    s.U8(7).U8(0).U8(0).U8(8).U8(8).U8(8).I32(2);
    s.U8(9).I32(3).I32(2).I32(2).IntArray(3, {10, 20, 0, 0}).U8(11);
    cases.push_back({"library record", s, std::vector<std::int32_t>{10, 20}});
  }
  {
    Stream s;  // the array defined before the list that refers to it
    s.Header().IntArray(2, {4, 5, 6, 0});
    ListClass(s).U8(9).I32(2).I32(3).I32(9).U8(11);
    cases.push_back({"array first", s, std::vector<std::int32_t>{4, 5, 6}});
  }
  {
    Stream s;  // the array written inline as the member value
    ListClass(s.Header()).IntArray(2, {7, 0, 0, 0}).I32(1).I32(1).U8(11);
    cases.push_back({"inline array", s, std::vector<std::int32_t>{7}});
  }
  {
    Stream s;  // members in another order, plus one the list does not need
    s.Header().U8(4).I32(1).Str(ListName("System.Int32")).I32(4).Str("_size").Str("_syncRoot").Str("_version")
        .Str("_items");
    s.U8(0).U8(2).U8(0).U8(7).U8(8).U8(8).U8(8);
    s.I32(2).U8(10).I32(2).U8(9).I32(5).IntArray(5, {-1, -2, -3, -4}).U8(11);
    cases.push_back({"member order and an extra member", s, std::vector<std::int32_t>{-1, -2}});
  }
  {
    Stream s;  // _size boxed in an Object-typed member
    s.Header().U8(4).I32(1).Str(ListName("System.Int32")).I32(3).Str("_items").Str("_size").Str("_version");
    s.U8(7).U8(2).U8(0).U8(8).U8(8);
    s.U8(9).I32(2).U8(8).U8(8).I32(1).I32(1).IntArray(2, {42, 0, 0, 0}).U8(11);
    cases.push_back({"boxed _size", s, std::vector<std::int32_t>{42}});
  }
  {
    Stream s;  // a general array record for _items
    ListClass(s.Header()).U8(9).I32(2).I32(2).I32(2);
    s.U8(7).I32(2).U8(0).I32(1).I32(4).U8(0).U8(8).I32(8).I32(9).I32(0).I32(0).U8(11);
    cases.push_back({"binary array", s, std::vector<std::int32_t>{8, 9}});
  }
  {
    Stream s;
    ListClass(s.Header()).U8(10).I32(0).I32(0).U8(11);
    cases.push_back({"null _items with size 0", s, std::vector<std::int32_t>{}});
  }
  {
    Stream s;
    s.Header(0).U8(11);
    cases.push_back({"null root", s, std::nullopt});
  }
  {
    Stream s;  // a second list reusing the first one's metadata; the root is the second
    s.Header(3);
    ListClass(s).U8(9).I32(2).I32(0).I32(0).IntArray(2, {});
    s.U8(1).I32(3).I32(1).U8(9).I32(4).I32(1).I32(1).IntArray(4, {99, 0, 0, 0}).U8(11);
    cases.push_back({"class record by metadata id", s, std::vector<std::int32_t>{99}});
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.stream.bytes.insert(c.stream.bytes.end(), 40, 0xEE);  // whatever follows the end record is ignored
    try {
      EXPECT_EQ(IntLists::Deserialize(c.stream.Base64()), c.expected);
    } catch (const PrefsFormatError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(PrefsSerializer, RejectsWhatIsNotAListOfTheRightType) {
  struct Case {
    const char* name;
    std::string text;
    const char* reasonPart;
  };
  std::vector<Case> cases = {
      {"not Base64", "@@@@", "not Base64"},
      {"bad length", "AAE", "not Base64"},
      {"padding inside", "AA==AAAA", "not Base64"},
      {"empty", "", "stream ends"},
      {"bool list read as ints", BoolLists::Serialize({true}), "System.Boolean"},
  };
  auto add = [&](const char* name, const Stream& s, const char* reason) { cases.push_back({name, s.Base64(), reason}); };
  {
    Stream s;
    ListClass(s.Header(), 1, "System.String").U8(9).I32(2).I32(0).I32(0).IntArray(2, {}).U8(11);
    add("list of strings", s, "expected a list of System.Int32");
  }
  {
    Stream s;
    s.Header(2).IntArray(2, {1}).U8(11);
    add("root is an array", s, "not a class instance");
  }
  {
    Stream s;
    ListClass(s.Header()).U8(9).I32(2).I32(1).I32(1).U8(15).I32(2).I32(1).U8(6).I32(0).I32(0).U8(11);
    add("array of doubles", s, "holds Double values");
  }
  {
    Stream s;
    ListClass(s.Header()).U8(9).I32(2).I32(5).I32(5).IntArray(2, {1, 2, 3, 4}).U8(11);
    add("size beyond capacity", s, "exceeds the capacity");
  }
  {
    Stream s;
    ListClass(s.Header()).U8(9).I32(2).I32(-1).I32(0).IntArray(2, {}).U8(11);
    add("negative size", s, "negative _size");
  }
  {
    Stream s;
    ListClass(s.Header()).U8(9).I32(7).I32(0).I32(0).U8(11);
    add("dangling reference", s, "never defines");
  }
  {
    Stream s;
    s.Header().IntArray(1, {}).IntArray(1, {}).U8(11);
    add("duplicate id", s, "defined twice");
  }
  {
    Stream s;
    s.Header().IntArray(2, {}).U8(11);
    add("root missing", s, "is not in the stream");
  }
  {
    Stream s;
    s.Header().U8(15).I32(2).I32(0x7FFFFFFF).U8(8).I32(1).U8(11);
    add("huge array length", s, "stream ends inside an array body");
  }
  {
    Stream s;
    s.Header().U8(6).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01);
    add("six-byte length prefix", s, "longer than 5 bytes");
  }
  {
    Stream s;
    s.U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11);
    add("version 2.0", s, "unsupported format version");
  }
  {
    Stream s;
    ListClass(s.Header()).U8(9).I32(2).I32(0).I32(0).IntArray(2, {});
    add("no end record", s, "no end record");
  }
  {
    Stream s;  // classes nested inline far deeper than any list graph
    s.Header();
    for (int i = 1; i <= 200; ++i) s.U8(4).I32(i).Str("N").I32(1).Str("next").U8(2);
    add("deep nesting", s, "nested");
  }
  // Every proper prefix of a valid graph is a truncated stream.
  const auto dotnet = Bytes(kDotNetOneToFive);
  for (std::size_t n = 0; n < dotnet.size(); ++n) {
    cases.push_back({"truncated", Text({dotnet.begin(), dotnet.begin() + static_cast<std::ptrdiff_t>(n)}), ""});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const auto list = IntLists::Deserialize(c.text);
      ADD_FAILURE() << "decoded a list of " << (list ? list->size() : 0);
    } catch (const PrefsFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reasonPart), std::string::npos) << e.what();
    }
  }
}

TEST(PrefsSerializer, LoadListReportsUndecodableAndNullValues) {
  eng::headless::MemoryStore store;
  store.SetText("null", Stream().Header(0).U8(11).Base64());
  store.SetText("junk", "%%%%");
  store.SetInt("int", 4);
  for (const char* key : {"null", "junk", "int"}) {
    SCOPED_TRACE(key);
    try {
      IntLists::LoadList(store, key);
      ADD_FAILURE() << "no error";
    } catch (const PrefsFormatError& e) {
      EXPECT_EQ(e.Key(), key);
    }
  }
  test::LogCapture log;
  EXPECT_TRUE(IntLists::LoadListOrDefault(store, "junk").empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "PrefsSerializer - junk: not Base64 text; using an empty list");
  EXPECT_EQ(IntLists::LoadListOrDefault(store, "missing"), std::vector<std::int32_t>{});
  EXPECT_EQ(log.lines.size(), 1u);
}

// Random damage to valid encodings must end in a list or a PrefsFormatError, never anything else
// (run under AddressSanitizer to also catch reads past the end).
TEST(PrefsSerializer, SurvivesRandomMutations) {
  std::vector<std::vector<std::uint8_t>> seeds = {
      Bytes(kDotNetOneToFive), Bytes(IntLists::Serialize({})), Bytes(IntLists::Serialize(Iota(100))),
      Bytes(BoolLists::Serialize({true, false, true}))};
  std::mt19937 rng(20261223);
  int decoded = 0, rejected = 0;
  for (int iteration = 0; iteration < 20000; ++iteration) {
    auto bytes = seeds[rng() % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 5) {
        case 0: bytes[at] = static_cast<std::uint8_t>(rng()); break;
        case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
        case 2: bytes.resize(at); break;
        case 3: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng())); break;
        case 4: bytes[at] = std::array<std::uint8_t, 6>{0x00, 0x7F, 0x80, 0xFF, 0x0B, 0x09}[rng() % 6]; break;
      }
    }
    const std::string text = Text(bytes);
    for (int type = 0; type < 2; ++type) {
      try {
        if (type == 0) {
          IntLists::Deserialize(text);
        } else {
          BoolLists::Deserialize(text);
        }
        ++decoded;
      } catch (const PrefsFormatError&) {
        ++rejected;
      }
    }
  }
  EXPECT_GT(rejected, 0);
  EXPECT_GT(decoded, 0) << "some mutations only touch values or the tail";
}

#ifdef RSD_NRBF_READER
// A reader written separately, in Python, must see the same lists in what our writer produces.
TEST(PrefsSerializer, IndependentReaderAgrees) {
  if (std::system("command -v python3 > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  test::TempDir dir;
  const auto input = dir.path() / "lists.txt";
  {
    std::ofstream out(input);
    out << IntLists::Serialize({1, 2, 3, 4, 5}) << "\n"
        << IntLists::Serialize({}) << "\n"
        << IntLists::Serialize(Iota(12175)) << "\n"
        << BoolLists::Serialize({true, false, false, true}) << "\n"
        << kDotNetOneToFive << "\n";
  }
  const std::string command = std::string("python3 ") + RSD_NRBF_READER + " " + input.string();
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
  ASSERT_EQ(::pclose(pipe), 0) << output;

  std::string big = "System.Int32 16384 12175 [";
  for (const auto v : Iota(12175)) big += std::to_string(v) + ", ";
  big.resize(big.size() - 2);
  big += "]";
  const std::string expected = "System.Int32 8 5 [1, 2, 3, 4, 5]\n"
                               "System.Int32 0 0 []\n" +
                               big +
                               "\n"
                               "System.Boolean 4 4 [true, false, false, true]\n"
                               "System.Int32 8 5 [1, 2, 3, 4, 5]\n";
  EXPECT_EQ(output, expected);
}
#endif

}  // namespace
}  // namespace rsd
