/*
 * Writes lists of Int32 or Boolean values in .NET's binary serialization format and reads them
 * back. EncodeList lays down a fixed sequence of records through GrowBuffer. DecodeList first lets
 * GraphReader parse the whole record stream through a Cursor into tables keyed by object id, with
 * references checked once the end record is reached; then it looks at the root object and copies
 * the list out. A broken stream ends in Fail and a graph of another type in Mismatch; both throw
 * PrefsFormatError and differ in the reason text.
 */
#include "persistence/Nrbf.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "persistence/PrefsFormatError.h"

namespace rsd::nrbf {
namespace {

// Record types (RecordTypeEnumeration).
enum Record : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// BinaryTypeEnumeration.
enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

// PrimitiveTypeEnumeration values that need special handling.
constexpr std::uint8_t kPrimBoolean = 1;
constexpr std::uint8_t kPrimChar = 3;
constexpr std::uint8_t kPrimDecimal = 5;
constexpr std::uint8_t kPrimInt32 = 8;
constexpr std::uint8_t kPrimNull = 17;
constexpr std::uint8_t kPrimString = 18;

// Bounds the recursion from ReadRecord through member values or array elements back to ReadRecord,
// so deep nesting cannot exhaust the stack. Top-level records have depth 0; depth 64 is accepted
// and 65 fails.
constexpr int kMaxDepth = 64;

// EncodeList writes this name into the class name and DecodeList compares against it, so a change
// here makes earlier streams unreadable.
std::string_view ElementTypeName(ElementType type) {
  return type == ElementType::Int32 ? "System.Int32" : "System.Boolean";
}

// The part after the backtick is the number of type arguments, and the inner brackets hold the
// element type with its full assembly name, as .NET spells a generic type.
std::string ListTypeName(ElementType type) {
  return "System.Collections.Generic.List`1[[" + std::string(ElementTypeName(type)) +
         ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
}

// The noreturn mark matters: ReadRecord's default branch ends in this call and has no return value
// of its own.
[[noreturn]] void Fail(const std::string& reason) { throw PrefsFormatError({}, "not a serialized list: " + reason); }
[[noreturn]] void Mismatch(const std::string& reason) { throw PrefsFormatError({}, "wrong list type: " + reason); }

// Fixed byte size of a primitive, 0 for the variable-length ones, -1 for values no stream may hold.
int PrimitiveSize(std::uint8_t type) {
  switch (type) {
    case 1: case 2: case 10: return 1;               // Boolean, Byte, SByte
    case 7: case 14: return 2;                       // Int16, UInt16
    case 8: case 11: case 15: return 4;              // Int32, Single, UInt32
    case 6: case 9: case 12: case 13: case 16: return 8;  // Double, Int64, TimeSpan, DateTime, UInt64
    // Zero means the size depends on the data: ReadPrimitive decodes these in branches of their
    // own, and ReadPrimitiveElements counts one byte per element as the minimum.
    case kPrimChar: case kPrimDecimal: case kPrimString: return 0;
    default: return -1;                              // 0, 4 (unused), 17 (Null), out of range
  }
}

// ---------------------------------------------------------------------------------------------
// Writing. The buffer grows like .NET's MemoryStream, and the writes have the granularity of
// BinaryWriter/BinaryFormatter (bytes and ints one by one, array bodies in 4096-byte chunks), so
// the buffer ends up as large as the one .NET would leave behind.

class GrowBuffer {
 public:
  // Appends n bytes. When they do not fit, the buffer grows to the largest of the needed size, 256
  // and twice the old size. With 256 bytes full, one more byte gives 512; with 200 of 256 used, a
  // 4096-byte write gives exactly 4296.
  void Write(const std::uint8_t* data, std::size_t n) {
    if (size_ + n > bytes_.size()) {
      std::size_t capacity = std::max<std::size_t>(size_ + n, 256);
      capacity = std::max(capacity, bytes_.size() * 2);
      bytes_.resize(capacity, 0);
    }
    std::copy(data, data + n, bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += n;
  }
  void Byte(std::uint8_t b) { Write(&b, 1); }
  // Little-endian. The value becomes unsigned first so that the shifts work on plain bits: -1 is
  // written as FF FF FF FF.
  void Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    Write(b, 4);
  }
  // Writes the length 7 bits at a time, lowest first, with the high bit set while more follow. The
  // Int32 list name has 126 characters and gets the single byte 7E; the Boolean one has 128 and
  // gets 80 01.
  void String(std::string_view s) {
    auto len = static_cast<std::uint32_t>(s.size());
    while (len >= 0x80) {
      Byte(static_cast<std::uint8_t>(len | 0x80));
      len >>= 7;
    }
    Byte(static_cast<std::uint8_t>(len));
    Write(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
  // Hands over the whole buffer, not just the size_ bytes written, so zero padding can follow the
  // end record. Read stops at that record and does not look at the padding. Callable on an rvalue
  // only, as it empties the buffer.
  std::vector<std::uint8_t> Take() && { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
  // Bytes written so far; bytes_.size() plays the part of the capacity.
  std::size_t size_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Reading.

class Cursor {
 public:
  // The bytes are borrowed, not copied, so they must outlive the cursor.
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::size_t Offset() const { return pos_; }

  // Compares n with what is left instead of adding it to pos_, so a huge n cannot wrap around. The
  // reading methods call this before they move pos_, which keeps pos_ within the span and
  // Remaining from underflowing.
  void Need(std::size_t n, std::string_view what) const {
    if (n > Remaining()) Fail("stream ends inside " + std::string(what) + " at byte " + std::to_string(pos_));
  }
  std::uint8_t U8(std::string_view what) {
    Need(1, what);
    return bytes_[pos_++];
  }
  std::int32_t I32(std::string_view what) {
    Need(4, what);
    const std::uint32_t v = std::uint32_t{bytes_[pos_]} | (std::uint32_t{bytes_[pos_ + 1]} << 8) |
                            (std::uint32_t{bytes_[pos_ + 2]} << 16) | (std::uint32_t{bytes_[pos_ + 3]} << 24);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  void Skip(std::size_t n, std::string_view what) {
    Need(n, what);
    pos_ += n;
  }
  // LengthPrefixedString: 7-bit encoded length (at most 5 bytes, at most INT32_MAX), then UTF-8.
  std::string String(std::string_view what) {
    std::uint32_t len = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail("length prefix of " + std::string(what) + " is longer than 5 bytes");
      const std::uint8_t b = U8(what);
      // Each byte adds 7 bits above the earlier ones: AC 02 gives 0x2C + (2 << 7) = 44 + 256 =
      // 300.
      len |= std::uint32_t{b & 0x7Fu} << (7 * i);
      if ((b & 0x80) == 0) {
        // The fifth byte is shifted by 28, so just its lowest three bits fit into a 31-bit length.
        if (i == 4 && b > 0x07) Fail("length of " + std::string(what) + " exceeds 2^31-1");
        break;
      }
    }
    // Checked before the string is built, so a false length fails here instead of causing a large
    // allocation.
    Need(len, what);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return s;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// What a class member holds. The kind decides which fields count: primType and prim for Primitive,
// id for Object, none for Null, which is also the default state.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Object } kind = Kind::Null;
  std::uint8_t primType = 0;
  std::int64_t prim = 0;  // integral primitives only
  std::int32_t id = 0;
};

// Layout of a class, kept apart from its instances because a kClassWithId record reuses the layout
// of an earlier object. The three vectors run in parallel, one entry per member; primTypes stays 0
// for members that are neither primitives nor primitive arrays.
struct ClassMeta {
  std::string name;
  std::vector<std::string> members;
  std::vector<std::uint8_t> binTypes;  // kObject for every member of an untyped class record
  std::vector<std::uint8_t> primTypes;
};

struct ClassObject {
  std::int32_t metaId = 0;
  // In the order of the members in the layout, so index i here belongs to members[i] there.
  std::vector<Value> values;
};
struct ArrayObject {
  std::uint8_t primType = 0;  // 0: not an array of primitives
  bool singleZeroBased = true;
  std::vector<std::int32_t> data;  // only for Int32 / Boolean elements
};
// The text of a string is read but dropped; the entry exists so that references to its id can be
// resolved.
struct StringObject {};
using Object = std::variant<ClassObject, ArrayObject, StringObject>;

// Call Read once before Find or Meta, since it fills the tables they look into. The byte span must
// stay alive while Read runs.
class GraphReader {
 public:
  explicit GraphReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  // Root object id, 0 for a null root.
  std::int32_t Read() {
    if (in_.U8("the header") != kHeader) Fail("it does not start with a serialization header");
    const std::int32_t rootId = in_.I32("the header");
    in_.I32("the header");  // header id: not used by readers
    const std::int32_t major = in_.I32("the header");
    const std::int32_t minor = in_.I32("the header");
    if (major != 1 || minor != 0) {
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    for (;;) {
      const std::uint8_t type = in_.U8("the record list (no end record)");
      if (type == kMessageEnd) break;
      ReadRecord(type, 0);
    }
    // References are checked after the end record because they may point forward: EncodeList
    // itself refers to object 2 before writing it. The root id is not checked here; DecodeList
    // does that.
    for (const std::int32_t id : referenced_) {
      if (!objects_.contains(id)) Fail("a reference to object " + std::to_string(id) + " that the stream never defines");
    }
    for (const std::int32_t id : libraryRefs_) {
      if (!libraries_.contains(id)) Fail("a reference to library " + std::to_string(id) + " that the stream never defines");
    }
    return rootId;
  }

  // The pointer leads into objects_, so it is valid as long as the reader lives.
  const Object* Find(std::int32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
  }
  // Meant for the metaId of a stored ClassObject, which is known to exist by then; at() throws
  // std::out_of_range for an unknown id.
  const ClassMeta& Meta(std::int32_t id) const { return metas_.at(id); }

 private:
  // Reads one record that defines an object (or a library) and returns the object id (0 for a library).
  std::int32_t ReadRecord(std::uint8_t type, int depth) {
    if (depth > kMaxDepth) Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep");
    switch (type) {
      case kBinaryLibrary: {
        const std::int32_t id = in_.I32("a library record");
        in_.String("a library name");
        if (!libraries_.insert(id).second) Fail("library id " + std::to_string(id) + " defined twice");
        return 0;
      }
      case kClassWithId: {
        const std::int32_t id = NewObjectId("a class record");
        const std::int32_t metaId = in_.I32("a class record");
        // ReadMembers looks the layout up with at(), so an unknown id has to be turned into a
        // format error first.
        if (!metas_.contains(metaId)) Fail("class record refers to unknown metadata " + std::to_string(metaId));
        return ReadMembers(id, metaId, depth);
      }
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
        return ReadClass(type, depth);
      case kBinaryObjectString: {
        const std::int32_t id = NewObjectId("a string record");
        in_.String("a string record");
        objects_.emplace(id, StringObject{});
        return id;
      }
      case kArraySinglePrimitive: {
        const std::int32_t id = NewObjectId("an array record");
        const std::int32_t length = ReadLength("an array record");
        const std::uint8_t prim = ReadPrimitiveType("an array record", false);
        ArrayObject array;
        array.primType = prim;
        ReadPrimitiveElements(prim, length, array);
        objects_.emplace(id, std::move(array));
        return id;
      }
      case kArraySingleObject:
      case kArraySingleString: {
        const std::int32_t id = NewObjectId("an array record");
        const std::int32_t length = ReadLength("an array record");
        // Stored before the elements are read, so that a nested record reusing this id is caught
        // as a duplicate. The elements themselves are not kept, and primType 0 marks the array as
        // not primitive.
        objects_.emplace(id, ArrayObject{});
        ReadRecordElements(length, depth);
        return id;
      }
      case kBinaryArray:
        return ReadBinaryArray(depth);
      default:
        // The type byte has already been consumed, hence the offset minus one.
        Fail("record type " + std::to_string(type) + " at byte " + std::to_string(in_.Offset() - 1) +
             " is not allowed there");
    }
  }

  std::int32_t NewObjectId(std::string_view what) {
    const std::int32_t id = in_.I32(what);
    if (id == 0) Fail("object id 0 in " + std::string(what));
    // Objects reach objects_ after their contents are read, so the ids still in progress must be
    // checked as well. This method does not register the id; the caller does.
    if (objects_.contains(id) || pendingIds_.contains(id)) Fail("object id " + std::to_string(id) + " defined twice");
    return id;
  }

  std::int32_t ReadLength(std::string_view what) {
    const std::int32_t n = in_.I32(what);
    if (n < 0) Fail("negative length in " + std::string(what));
    return n;
  }

  std::uint8_t ReadPrimitiveType(std::string_view what, bool allowNull) {
    const std::uint8_t p = in_.U8(what);
    if (PrimitiveSize(p) < 0 && !(allowNull && p == kPrimNull)) {
      Fail("invalid primitive type " + std::to_string(p) + " in " + std::string(what));
    }
    return p;
  }

  std::int32_t ReadClass(std::uint8_t type, int depth) {
    const bool typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
    const bool hasLibrary = type == kClassWithMembers || type == kClassWithMembersAndTypes;
    const std::int32_t id = NewObjectId("a class record");
    ClassMeta meta;
    meta.name = in_.String("a class name");
    const std::int32_t count = ReadLength("a class record");
    // Every member needs at least its name's length byte and one byte of value.
    in_.Need(static_cast<std::size_t>(count), "the member names");
    for (std::int32_t i = 0; i < count; ++i) meta.members.push_back(in_.String("a member name"));
    // Without type information a value is read as a record of its own, and kObject also lets it be
    // a boxed primitive.
    meta.binTypes.assign(static_cast<std::size_t>(count), kObject);
    meta.primTypes.assign(static_cast<std::size_t>(count), 0);
    if (typed) {
      for (auto& b : meta.binTypes) {
        b = in_.U8("the member types");
        if (b > kPrimitiveArray) Fail("invalid member type " + std::to_string(b));
      }
      // A second pass is needed because the stream lists the types of all members first and then,
      // in the same order, the details for those types that have them.
      for (std::size_t i = 0; i < meta.binTypes.size(); ++i) {
        switch (meta.binTypes[i]) {
          case kPrimitive:
          case kPrimitiveArray:
            meta.primTypes[i] = ReadPrimitiveType("the member type details", false);
            if (meta.binTypes[i] == kPrimitive && meta.primTypes[i] == kPrimString) {
              Fail("a primitive member typed as String");
            }
            break;
          case kSystemClass:
            in_.String("a member class name");
            break;
          case kClass:
            in_.String("a member class name");
            libraryRefs_.push_back(in_.I32("a member class library"));
            break;
          default:
            break;
        }
      }
    }
    if (hasLibrary) libraryRefs_.push_back(in_.I32("a class record's library id"));
    // Registered before the members are read, so a nested record can already reuse this layout, as
    // when a node holds another node of its own class.
    metas_.emplace(id, std::move(meta));
    return ReadMembers(id, id, depth);
  }

  std::int32_t ReadMembers(std::int32_t id, std::int32_t metaId, int depth) {
    pendingIds_.insert(id);
    ClassObject obj;
    obj.metaId = metaId;
    // Nested records may add layouts while this reference is in use; std::map keeps references to
    // its elements valid on insertion, which a vector or hash map with values stored inline might
    // not.
    const ClassMeta& meta = metas_.at(metaId);
    for (std::size_t i = 0; i < meta.members.size(); ++i) {
      obj.values.push_back(ReadMemberValue(meta.binTypes[i], meta.primTypes[i], depth));
    }
    pendingIds_.erase(id);
    objects_.emplace(id, std::move(obj));
    return id;
  }

  // Consumes one value of a type that ReadPrimitiveType has already accepted. Chars, text values
  // and 8-byte values are stepped over, leaving prim at 0.
  Value ReadPrimitive(std::uint8_t prim) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.primType = prim;
    const int size = PrimitiveSize(prim);
    if (prim == kPrimChar) {
      const std::uint8_t lead = in_.U8("a Char value");
      // The lead byte of a UTF-8 character tells how many bytes follow: 41 has none, C3 one, E3
      // two and F0 three.
      const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
      in_.Skip(extra, "a Char value");
    } else if (prim == kPrimDecimal || prim == kPrimString) {
      in_.String("a text-valued primitive");
    } else if (size == 1 || size == 2 || size == 4) {
      std::int64_t raw = 0;
      if (size == 4) {
        raw = in_.I32("a 4-byte value");
      } else {
        // Little-endian and zero-extended, so a Boolean arrives as its raw byte.
        for (int i = 0; i < size; ++i) raw |= std::int64_t{in_.U8("a value")} << (8 * i);
      }
      // For a Single this is the bit pattern, not the number; check primType before using it.
      v.prim = raw;
    } else {
      in_.Skip(static_cast<std::size_t>(size), "an 8-byte value");
    }
    return v;
  }

  Value ReadMemberValue(std::uint8_t binType, std::uint8_t prim, int depth) {
    // A typed primitive member has no record byte in front, so its value must be read before the
    // loop looks for one.
    if (binType == kPrimitive) return ReadPrimitive(prim);
    for (;;) {
      const std::uint8_t type = in_.U8("a member value");
      switch (type) {
        case kObjectNull:
          return Value{};
        case kMemberReference: {
          Value v;
          v.kind = Value::Kind::Object;
          v.id = in_.I32("a member reference");
          referenced_.push_back(v.id);
          return v;
        }
        case kMemberPrimitiveTyped: {
          if (binType != kObject) Fail("a boxed primitive in a member that is not of type Object");
          return ReadPrimitive(ReadPrimitiveType("a boxed primitive", false));
        }
        case kBinaryLibrary:
          ReadRecord(type, depth + 1);
          continue;  // the object that needs the library follows
        // A run of nulls can stand for several array elements, while a member takes exactly one
        // value.
        case kObjectNullMultiple:
        case kObjectNullMultiple256:
        case kMessageEnd:
        case kHeader:
          Fail("record type " + std::to_string(type) + " at byte " + std::to_string(in_.Offset() - 1) +
               " where a member value belongs");
        // The object is written in place instead of being referenced. ReadRecord stores it, checks
        // the depth and rejects unknown record types.
        default: {
          Value v;
          v.kind = Value::Kind::Object;
          v.id = ReadRecord(type, depth + 1);
          return v;
        }
      }
    }
  }

  void ReadPrimitiveElements(std::uint8_t prim, std::int32_t length, ArrayObject& array) {
    const int size = PrimitiveSize(prim);
    const auto n = static_cast<std::size_t>(length);
    // Variable-length elements still take at least one byte each.
    in_.Need(size > 0 ? n * static_cast<std::size_t>(size) : n, "an array body");
    // Elements of other types are still read one by one to move the cursor on, but data stays
    // empty for them.
    const bool keep = prim == kPrimInt32 || prim == kPrimBoolean;
    if (keep) array.data.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const Value v = ReadPrimitive(prim);
      // Booleans are normalised, so a byte such as 2 is stored as 1.
      if (keep) array.data.push_back(prim == kPrimBoolean ? (v.prim != 0 ? 1 : 0) : static_cast<std::int32_t>(v.prim));
    }
  }

  // Elements of an array of objects or strings: records, references, nulls (single or runs).
  void ReadRecordElements(std::int64_t length, int depth) {
    // 64 bits wide because a length and a run of nulls, both up to 2^31-1, are added before the
    // check below.
    std::int64_t filled = 0;
    while (filled < length) {
      const std::uint8_t type = in_.U8("an array element");
      switch (type) {
        case kObjectNull:
          ++filled;
          break;
        case kObjectNullMultiple256:
          filled += in_.U8("a run of nulls");
          break;
        case kObjectNullMultiple: {
          const std::int32_t run = in_.I32("a run of nulls");
          if (run < 0) Fail("negative run of nulls");
          filled += run;
          break;
        }
        case kMemberReference:
          referenced_.push_back(in_.I32("an array element reference"));
          ++filled;
          break;
        case kMemberPrimitiveTyped:
          ReadPrimitive(ReadPrimitiveType("a boxed primitive", false));
          ++filled;
          break;
        case kBinaryLibrary:
          // A library record fills no slot, so filled stays as it is.
          ReadRecord(type, depth + 1);
          break;
        case kMessageEnd:
        case kHeader:
          Fail("record type " + std::to_string(type) + " inside an array");
        default:
          ReadRecord(type, depth + 1);
          ++filled;
          break;
      }
      // Other elements add one while filled is below length, so a run of nulls is what can
      // overshoot: length 5 with 3 filled and a run of 4 gives 7 and fails.
      if (filled > length) Fail("a run of nulls overruns its array");
    }
  }

  std::int32_t ReadBinaryArray(int depth) {
    const std::int32_t id = NewObjectId("an array record");
    const std::uint8_t shape = in_.U8("an array record");
    if (shape > 5) Fail("invalid array shape " + std::to_string(shape));
    const std::int32_t rank = in_.I32("an array record");
    if (rank < 1 || rank > 32) Fail("invalid array rank " + std::to_string(rank));
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      // Checked after each factor: both operands are below 2^31 here, so the product stays below
      // 2^62 and cannot overflow.
      total *= ReadLength("an array's lengths");
      if (total > std::numeric_limits<std::int32_t>::max()) Fail("array larger than 2^31-1 elements");
    }
    bool zeroBased = true;
    if (shape >= 3) {
      // The read stands left of && so that each bound is consumed even after one was found
      // nonzero; swapped, the cursor would stop short.
      for (std::int32_t i = 0; i < rank; ++i) zeroBased = in_.I32("an array's lower bounds") == 0 && zeroBased;
    }
    const std::uint8_t binType = in_.U8("an array's element type");
    if (binType > kPrimitiveArray) Fail("invalid element type " + std::to_string(binType));
    std::uint8_t prim = 0;
    if (binType == kPrimitive || binType == kPrimitiveArray) prim = ReadPrimitiveType("an array's element type", false);
    if (binType == kSystemClass) in_.String("an array's element class");
    if (binType == kClass) {
      in_.String("an array's element class");
      libraryRefs_.push_back(in_.I32("an array's element library"));
    }
    ArrayObject array;
    // Shapes 0 and 3 are the single-dimension forms, without and with lower bounds. DecodeList
    // accepts no other layout for _items.
    array.singleZeroBased = rank == 1 && (shape == 0 || shape == 3) && zeroBased;
    pendingIds_.insert(id);
    if (binType == kPrimitive) {
      // Set for direct primitives alone. An array whose elements are primitive arrays keeps 0,
      // since its elements are records.
      array.primType = prim;
      ReadPrimitiveElements(prim, static_cast<std::int32_t>(total), array);
    } else {
      ReadRecordElements(total, depth);
    }
    pendingIds_.erase(id);
    objects_.emplace(id, std::move(array));
    return id;
  }

  Cursor in_;
  std::map<std::int32_t, Object> objects_;
  // Keyed by the id of the object whose record carried the layout.
  std::map<std::int32_t, ClassMeta> metas_;
  std::set<std::int32_t> pendingIds_;  // objects whose records are still being read
  std::set<std::int32_t> libraries_;
  std::vector<std::int32_t> referenced_;
  std::vector<std::int32_t> libraryRefs_;
};

std::string_view PrimitiveName(std::uint8_t p) {
  // Indexed by the primitive type number, so the order must match the numbers in PrimitiveSize;
  // unused numbers show as a question mark.
  static constexpr std::string_view kNames[] = {"?",      "Boolean", "Byte",   "Char",     "?",      "Decimal", "Double",
                                                "Int16",  "Int32",   "Int64",  "SByte",    "Single", "TimeSpan", "DateTime",
                                                "UInt16", "UInt32",  "UInt64", "Null",     "String"};
  return p < std::size(kNames) ? kNames[p] : "?";
}

// Checks the type before reading prim, which would otherwise be 0 or raw bits for some types.
std::int32_t ReadInt32Member(const Value& v, std::string_view name) {
  if (v.kind != Value::Kind::Primitive || v.primType != kPrimInt32) {
    Fail("member " + std::string(name) + " is not an Int32 value");
  }
  return static_cast<std::int32_t>(v.prim);
}

}  // namespace

// Follows the growth of a .NET list filled by Add: 0 when empty, then 4, doubled until the size
// fits. 5 values give 8 and 100 give 128.
std::int32_t ListCapacityFor(std::size_t size) {
  if (size == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

std::vector<std::uint8_t> EncodeList(ElementType type, std::span<const std::int32_t> values) {
  // The byte goes into the stream and DecodeList compares it with the array's type, so the
  // ElementType values must equal the primitive type numbers.
  const auto prim = static_cast<std::uint8_t>(type);
  const std::int32_t capacity = ListCapacityFor(values.size());
  const auto size = static_cast<std::int32_t>(values.size());
  GrowBuffer out;
  // SerializationHeaderRecord: root object 1, header id -1, version 1.0.
  out.Byte(kHeader);
  out.Int32(1);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);
  // The list lives in mscorlib, so its class record needs no library record.
  out.Byte(kSystemClassWithMembersAndTypes);
  out.Int32(1);
  out.String(ListTypeName(type));
  out.Int32(3);
  out.String("_items");
  out.String("_size");
  out.String("_version");
  // Types for _items, _size and _version come first, then their details in the same order: the
  // element type of the array and Int32 twice.
  out.Byte(kPrimitiveArray);
  out.Byte(kPrimitive);
  out.Byte(kPrimitive);
  out.Byte(prim);
  out.Byte(kPrimInt32);
  out.Byte(kPrimInt32);
  // The member values start here. _items is a reference to object 2, the array record below; the
  // other two follow as bare integers.
  out.Byte(kMemberReference);
  out.Int32(2);
  out.Int32(size);
  out.Int32(size);  // _version: one modification per Add
  out.Byte(kArraySinglePrimitive);
  out.Int32(2);
  // The array is written at full capacity, with zeros after the values: 5 values fill 8 slots, and
  // _size tells a reader to keep 5. An empty list gets an array of length 0.
  out.Int32(capacity);
  out.Byte(prim);
  const std::size_t elementSize = type == ElementType::Int32 ? 4 : 1;
  std::vector<std::uint8_t> body(static_cast<std::size_t>(capacity) * elementSize, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (type == ElementType::Boolean) {
      body[i] = values[i] != 0 ? 1 : 0;
    } else {
      const auto u = static_cast<std::uint32_t>(values[i]);
      for (std::size_t b = 0; b < 4; ++b) body[i * 4 + b] = static_cast<std::uint8_t>(u >> (8 * b));
    }
  }
  constexpr std::size_t kChunk = 4096;
  // The chunk size affects the result, since GrowBuffer grows by the size of a single write. 1100
  // Int32 values have capacity 2048, so 8192 bytes go out in two chunks.
  for (std::size_t at = 0; at < body.size(); at += kChunk) out.Write(body.data() + at, std::min(kChunk, body.size() - at));
  out.Byte(kMessageEnd);
  return std::move(out).Take();
}

// Returns nullopt for a null root, but an empty vector for an empty list. The bytes must be a
// complete stream; what follows the end record is ignored.
std::optional<std::vector<std::int32_t>> DecodeList(ElementType type, std::span<const std::uint8_t> bytes) {
  GraphReader reader(bytes);
  const std::int32_t rootId = reader.Read();
  if (rootId == 0) return std::nullopt;
  const Object* root = reader.Find(rootId);
  if (root == nullptr) Fail("the root object " + std::to_string(rootId) + " is not in the stream");
  const auto* list = std::get_if<ClassObject>(root);
  if (list == nullptr) Mismatch("the root object is not a class instance");
  const ClassMeta& meta = reader.Meta(list->metaId);
  const std::string prefix = "System.Collections.Generic.List`1[[";
  if (!meta.name.starts_with(prefix)) Mismatch("the root object is a " + meta.name);
  const std::string wantedElement = std::string(ElementTypeName(type)) + ",";
  // The assembly name and version are not compared, so lists from other runtimes pass. The comma
  // in wantedElement keeps a longer type name that merely starts the same from matching.
  if (meta.name.compare(prefix.size(), wantedElement.size(), wantedElement) != 0 || !meta.name.ends_with("]]")) {
    Mismatch(meta.name + ", expected a list of " + std::string(ElementTypeName(type)));
  }

  const Value* items = nullptr;
  const Value* sizeValue = nullptr;
  const Value* version = nullptr;
  for (std::size_t i = 0; i < meta.members.size(); ++i) {
    // Picks which of the three pointers this member fills, so the order of members in the stream
    // does not matter.
    const Value** slot = meta.members[i] == "_items" ? &items
                         : meta.members[i] == "_size" ? &sizeValue
                         : meta.members[i] == "_version" ? &version
                                                         : nullptr;
    if (slot == nullptr) continue;  // a member some other runtime adds; the list does not need it
    if (*slot != nullptr) Fail("member " + meta.members[i] + " appears twice");
    *slot = &list->values[i];
  }
  if (items == nullptr || sizeValue == nullptr || version == nullptr) Fail("the list lacks _items, _size or _version");
  const std::int32_t size = ReadInt32Member(*sizeValue, "_size");
  // The value is dropped; the call makes sure that the member has the right type.
  ReadInt32Member(*version, "_version");
  if (size < 0) Fail("negative _size " + std::to_string(size));

  std::vector<std::int32_t> result;
  if (items->kind == Value::Kind::Primitive) Fail("member _items holds a primitive value");
  if (items->kind == Value::Kind::Null) {
    if (size != 0) Fail("_size is " + std::to_string(size) + " but _items is null");
    return result;
  }
  // An array reference was resolved by Read, and get_if gives null when the object is of another
  // kind.
  const auto* array = std::get_if<ArrayObject>(reader.Find(items->id));
  if (array == nullptr || array->primType == 0) Mismatch("_items is not an array of primitives");
  if (array->primType != static_cast<std::uint8_t>(type)) {
    Mismatch("_items holds " + std::string(PrimitiveName(array->primType)) + " values");
  }
  if (!array->singleZeroBased) Mismatch("_items is not a zero-based one-dimensional array");
  // data was filled because the type check above left Int32 or Boolean, so its size is the real
  // array length. This must hold before the copy below, which would otherwise run past the end.
  if (static_cast<std::size_t>(size) > array->data.size()) {
    Fail("_size " + std::to_string(size) + " exceeds the capacity " + std::to_string(array->data.size()));
  }
  result.assign(array->data.begin(), array->data.begin() + size);
  return result;
}

}  // namespace rsd::nrbf
