/*
 * Turns integers, byte runs and strings into little-endian bytes and back, as the base for the
 * header's Codec templates. The writer appends to its own buffer, while the reader moves a
 * position forward through bytes it does not own. Each read checks the bytes left before touching
 * them, so a short payload throws and the position stays put.
 */
#include "core/store/Payload.h"

namespace ZelkoraAddOns::Payload {

void ByteWriter::WriteU16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::WriteI32(std::int32_t value) {
    // Negative values go through their unsigned bit pattern: -2 becomes 0xFFFFFFFE and is stored
    // as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteReader::Need(std::size_t count) const {
    // Comparing with the bytes left, not adding count to pos_, keeps a huge count from wrapping
    // round and passing.
    if (count > Remaining()) {
        throw SaveFileError(SaveFileFault::Damaged,
                            engine::Log::Join("the payload ends early: ", count, " bytes wanted at offset ", pos_,
                                              " of ", data_.size()));
    }
}

std::uint8_t ByteReader::ReadU8() {
    Need(1);
    return data_[pos_++];
}

std::uint16_t ByteReader::ReadU16() {
    Need(2);
    // Low byte first: 34 12 reads as 0x1234.
    const auto value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
}

std::int32_t ByteReader::ReadI32() {
    Need(4);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(bits);
}

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    Need(count);
    // A view, not a copy: it is valid only while the reader's underlying buffer lives.
    auto bytes = data_.subspan(pos_, count);
    pos_ += count;
    return bytes;
}

void EncodeString(ByteWriter& out, const std::optional<std::string>& value) {
    if (!value) {
        out.WriteI32(-1);
        return;
    }
    // Checked before the count is written, so a refused string adds nothing to out.
    if (value->size() > static_cast<std::size_t>(kMaxStringBytes)) {
        throw SaveFileError(SaveFileFault::Refused, engine::Log::Join("a string of ", value->size(),
                                                                      " bytes is longer than ", kMaxStringBytes));
    }
    out.WriteI32(static_cast<std::int32_t>(value->size()));
    out.WriteBytes({reinterpret_cast<const std::uint8_t*>(value->data()), value->size()});
}

std::optional<std::string> DecodeString(ByteReader& in) {
    const std::int32_t count = in.ReadI32();
    // Null is told apart from a count of 0, which gives an empty string.
    if (count == -1) return std::nullopt;
    if (count < -1 || count > kMaxStringBytes) {
        throw SaveFileError(SaveFileFault::Damaged, engine::Log::Join("bad string byte count ", count));
    }
    const auto bytes = in.ReadBytes(static_cast<std::size_t>(count));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace ZelkoraAddOns::Payload
