#pragma once
// The byte encoding of one stored value, before compression. All integers little-endian.
//
//   int32        4 bytes, two's complement
//   bool         1 byte: 1 true, 0 false; on reading only 1 is true
//   string       int32 byte count n, then n UTF-8 bytes; n = -1 is the null string; n <= 65534
//   enumeration  its int32 value
//   record       null flag (1 = null), inheritance count (always 0 here), field count,
//                then per field its id byte and its value inline
//   list         null flag (1 = null list), uint16 element count, then per element an int32
//                length and the element's record bytes
//
// Payload::Encode<T> / Payload::Decode<T> handle every supported T:
//   std::int32_t, bool, std::string, std::optional<std::string>, enums with an int32 base,
//   a stored record R (see StoredField.h), std::optional<R>, std::vector<R> and
//   std::optional<std::vector<R>>. The optional forms carry null; the plain forms read a
//   null string as "" and a null list as an empty list.
// Decoding past the end, a bad count or a bad length throws SaveFileError (Damaged); a value
// that cannot be encoded throws SaveFileError (Refused).
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/store/SaveFileError.h"
#include "core/store/StoredField.h"
#include "engine/platform/Log.h"

namespace ZelkoraAddOns::Payload {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::int32_t kMaxStringBytes = 65534;
inline constexpr std::size_t kMaxListCount = 65535;

class ByteWriter {
public:
    void WriteU8(std::uint8_t value) { bytes_.push_back(value); }
    void WriteU16(std::uint16_t value);
    void WriteI32(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> data);

    std::size_t Size() const { return bytes_.size(); }
    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int32_t ReadI32();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    std::size_t Remaining() const { return data_.size() - pos_; }

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

void EncodeString(ByteWriter& out, const std::optional<std::string>& value);
std::optional<std::string> DecodeString(ByteReader& in);

template <class T>
struct Codec;

template <class R>
concept StoredRecord = std::default_initializable<R> && requires {
    R::StoredFields();
};

template <>
struct Codec<std::int32_t> {
    static void Encode(ByteWriter& out, std::int32_t value) { out.WriteI32(value); }
    static std::int32_t Decode(ByteReader& in) { return in.ReadI32(); }
};

template <>
struct Codec<bool> {
    static void Encode(ByteWriter& out, bool value) { out.WriteU8(value ? 1 : 0); }
    static bool Decode(ByteReader& in) { return in.ReadU8() == 1; }
};

template <>
struct Codec<std::optional<std::string>> {
    static void Encode(ByteWriter& out, const std::optional<std::string>& value) { EncodeString(out, value); }
    static std::optional<std::string> Decode(ByteReader& in) { return DecodeString(in); }
};

template <>
struct Codec<std::string> {
    static void Encode(ByteWriter& out, const std::string& value) { EncodeString(out, value); }
    static std::string Decode(ByteReader& in) { return DecodeString(in).value_or(std::string()); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>, "stored enums have an int32 base");
    static void Encode(ByteWriter& out, E value) { out.WriteI32(static_cast<std::int32_t>(value)); }
    static E Decode(ByteReader& in) { return static_cast<E>(in.ReadI32()); }
};

namespace detail {

template <class Fields, class Fn>
constexpr void ForEachField(const Fields& fields, Fn&& fn) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (fn(I, std::get<I>(fields)), ...); }
    (std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

template <class R>
constexpr bool HasUniqueIds() {
    constexpr auto fields = R::StoredFields();
    std::array<bool, 256> used{};
    bool unique = true;
    ForEachField(fields, [&](std::size_t, const auto& field) {
        if (used[field.id]) unique = false;
        used[field.id] = true;
    });
    return unique;
}

}  // namespace detail

template <StoredRecord R>
struct Codec<std::optional<R>> {
    using Fields = decltype(R::StoredFields());
    static constexpr std::size_t kFieldCount = std::tuple_size_v<Fields>;
    static_assert(kFieldCount <= 255, "a record stores at most 255 fields");
    static_assert(detail::HasUniqueIds<R>(), "two stored fields of one record share an id");

    static void Encode(ByteWriter& out, const std::optional<R>& record) {
        if (record) {
            EncodePresent(out, *record);
        } else {
            out.WriteU8(1);
        }
    }

    static void EncodePresent(ByteWriter& out, const R& record) {
        out.WriteU8(0);  // present
        out.WriteU8(0);  // no derived record type
        out.WriteU8(static_cast<std::uint8_t>(kFieldCount));
        detail::ForEachField(R::StoredFields(), [&](std::size_t, const auto& field) {
            using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
            out.WriteU8(field.id);
            Codec<Value>::Encode(out, record.*(field.member));
        });
    }

    static std::optional<R> Decode(ByteReader& in) {
        if (in.ReadU8() == 1) return std::nullopt;
        // Indices of derived record types; the stored records have none, so any given are
        // passed over and the base record is built.
        in.ReadBytes(in.ReadU8());
        R record{};
        const auto fields = R::StoredFields();
        std::array<bool, kFieldCount> seen{};
        const int count = in.ReadU8();
        for (int i = 0; i < count; ++i) {
            const std::uint8_t id = in.ReadU8();
            bool found = false;
            detail::ForEachField(fields, [&](std::size_t index, const auto& field) {
                if (found || field.id != id) return;
                using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
                record.*(field.member) = Codec<Value>::Decode(in);
                seen[index] = true;
                found = true;
            });
            if (!found) {
                // Inline values carry no length, so nothing after an unknown id can be read.
                engine::Log::Error(static_cast<int>(id), " not found!");
                break;
            }
        }
        detail::ForEachField(fields, [&](std::size_t index, const auto& field) {
            if (!seen[index]) engine::Log::Error(static_cast<int>(field.id), " is not optional and not set!");
        });
        return record;
    }
};

template <StoredRecord R>
struct Codec<R> {
    static void Encode(ByteWriter& out, const R& record) { Codec<std::optional<R>>::EncodePresent(out, record); }
    static R Decode(ByteReader& in) { return Codec<std::optional<R>>::Decode(in).value_or(R{}); }
};

template <StoredRecord R>
struct Codec<std::optional<std::vector<R>>> {
    static void Encode(ByteWriter& out, const std::optional<std::vector<R>>& list) {
        if (list) {
            EncodePresent(out, *list);
        } else {
            out.WriteU8(1);
        }
    }

    static void EncodePresent(ByteWriter& out, const std::vector<R>& list) {
        if (list.size() > kMaxListCount) {
            throw SaveFileError(SaveFileFault::Refused, engine::Log::Join("a list of ", list.size(),
                                                                          " elements is longer than ", kMaxListCount));
        }
        out.WriteU8(0);
        out.WriteU16(static_cast<std::uint16_t>(list.size()));
        for (const R& element : list) {
            ByteWriter item;
            Codec<R>::Encode(item, element);
            out.WriteI32(static_cast<std::int32_t>(item.Size()));
            out.WriteBytes(item.Take());
        }
    }

    static std::optional<std::vector<R>> Decode(ByteReader& in) {
        if (in.ReadU8() == 1) return std::nullopt;
        const std::size_t count = in.ReadU16();
        std::vector<R> list;
        list.reserve(std::min(count, in.Remaining() / 4));
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t length = in.ReadI32();
            if (length < 0) {
                throw SaveFileError(SaveFileFault::Damaged, engine::Log::Join("list element length ", length));
            }
            ByteReader element(in.ReadBytes(static_cast<std::size_t>(length)));
            if (std::optional<R> record = Codec<std::optional<R>>::Decode(element)) {
                list.push_back(std::move(*record));
            } else {
                engine::Log::Error("a null list element was dropped");
            }
        }
        return list;
    }
};

template <StoredRecord R>
struct Codec<std::vector<R>> {
    static void Encode(ByteWriter& out, const std::vector<R>& list) {
        Codec<std::optional<std::vector<R>>>::EncodePresent(out, list);
    }
    static std::vector<R> Decode(ByteReader& in) {
        return Codec<std::optional<std::vector<R>>>::Decode(in).value_or(std::vector<R>{});
    }
};

template <class T>
Bytes Encode(const T& value) {
    ByteWriter out;
    Codec<T>::Encode(out, value);
    return out.Take();
}

// Decodes one value from the start of the bytes; bytes after it are ignored.
template <class T>
T Decode(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    return Codec<T>::Decode(in);
}

}  // namespace ZelkoraAddOns::Payload
