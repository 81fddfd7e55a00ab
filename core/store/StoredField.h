#pragma once
// How a record type names its stored fields. A storable record declares
//
//     static constexpr auto StoredFields() {
//         return std::tuple{StoredField{0, &Record::first}, StoredField{1, &Record::second}};
//     }
//
// listing its fields in declaration order, each with a small id unique within the type.
// The payload encoding (core/Payload.h) reads and writes records through this table only.
#include <cstdint>

namespace ZelkoraAddOns {

template <class Record, class Member>
struct StoredField {
    using RecordType = Record;
    using ValueType = Member;

    std::uint8_t id;
    Member Record::*member;
};

template <class Record, class Member>
StoredField(int, Member Record::*) -> StoredField<Record, Member>;

}  // namespace ZelkoraAddOns
