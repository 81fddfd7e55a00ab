#pragma once
// One stored value per file. The file's bytes are the value's payload (core/Payload.h)
// compressed into a single gzip member, then scrambled in place with the file's key:
// the key's bytes at p, 2p, 3p and 4p (p = (length - 1) div 4) are XORed in turn onto
// every stride-th byte, where the stride is 1 below 1000 bytes and otherwise
// 10^(decimal digits of the length - 3).
//
// Write encodes the whole value first (so a value that cannot be stored never touches the
// file), then replaces the file atomically: the bytes go to a temporary file of this
// writer's own in the same folder ("<file>.<pid>-<n>.tmp", created new), are flushed to
// disk and renamed over the file. A crash leaves either the old or the new content, never
// a mix, and two writers never share a temporary file. Read opens without blocking and
// takes only a regular file (a FIFO, a device or a folder at the path is an Io error),
// reads it whole, unscrambles it, decompresses the first gzip member (bytes after it are
// ignored) and decodes one value from the start. Every failure throws SaveFileError (no
// file at all: Missing); every file is closed on every path.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/store/Payload.h"
#include "core/store/SaveFileError.h"

namespace ZelkoraAddOns {

class SaveFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Payloads (and files) larger than this are refused: a stored value is a few dozen bytes.
    static constexpr std::size_t kMaxPayloadBytes = 16u << 20;
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    template <class T>
    static void Write(const std::filesystem::path& path, const T& value, std::string_view key) {
        if constexpr (IsOptional<T>::value) {
            if (!value) throw SaveFileError(SaveFileFault::Refused, "a null value cannot be stored");
        }
        WriteBytes(path, Pack(Payload::Encode(value), key));
    }

    template <class T>
    static T Read(const std::filesystem::path& path, std::string_view key) {
        const Bytes payload = Unpack(ReadBytes(path), key);
        return Payload::Decode<T>(payload);
    }

    // The same call scrambles and unscrambles. An empty key is refused.
    static void Scramble(std::span<std::uint8_t> bytes, std::string_view key);
    // The stride of the scramble for a file of n bytes.
    static std::size_t Stride(std::size_t n);
    // The four key bytes k0..k3 of a key.
    static std::array<std::uint8_t, 4> KeyBytes(std::string_view key);

    // Payload -> one gzip member (default level).
    static Bytes Compress(std::span<const std::uint8_t> payload);
    // The first gzip member -> payload; anything after the member is ignored.
    static Bytes Decompress(std::span<const std::uint8_t> data);

    // Payload -> file bytes (compress, then scramble) and back.
    static Bytes Pack(std::span<const std::uint8_t> payload, std::string_view key);
    static Bytes Unpack(Bytes fileBytes, std::string_view key);

    // Whole-file access. WriteBytes replaces the file atomically (see above).
    static void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static Bytes ReadBytes(const std::filesystem::path& path);

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace ZelkoraAddOns
