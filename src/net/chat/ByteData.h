#pragma once

#include <glm/vec3.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

/// Packs values into bytes and reads them back, little-endian and unaligned, at a moving index. A text carries a
/// 4-byte count, a byte array a 2-byte count. Going past the end, or a count that cannot be, throws `out_of_range`.
class ByteData {
    static_assert(std::endian::native == std::endian::little, "Scalars are copied as they lie in memory");

public:
    using Bytes = std::vector<std::uint8_t>;
    using Buffer = std::span<std::uint8_t>;
    using View = std::span<const std::uint8_t>;

    /// Over zeroed bytes of its own, the first `addLenth` of which stay free.
    explicit ByteData(int size, int addLenth = 5);
    /// Over the caller's bytes, which must outlive it.
    explicit ByteData(Buffer bytes) : data(bytes) {}
    ByteData(ByteData&&) = default;

    // Writers and readers over any bytes. A scalar that does not fit leaves the index where it was.
    template <Scalar T>
    static void InPutByte(Buffer bytes, int& index, T value) {
        std::memcpy(bytes.data() + Advance(bytes, index, sizeof value), &value, sizeof value);
    }
    static void InPutByte(Buffer bytes, int& index, std::string_view text);
    static void InPutByte(Buffer bytes, int& index, glm::vec3 vector);
    /// Without a count.
    static void InPutByte(Buffer bytes, int& index, View raw);

    template <Scalar T>
    static void OutPutVariable(View bytes, int& index, T& value) {
        const std::uint8_t* source = bytes.data() + Advance(bytes, index, sizeof value);
        if constexpr (std::is_same_v<T, bool>)
            value = *source != 0;
        else
            std::memcpy(&value, source, sizeof value);
    }
    static void OutPutVariable(View bytes, int& index, std::string& text);
    static void OutPutVariable(View bytes, int& index, glm::vec3& vector);
    static void OutPutVariable(View bytes, int& index, Bytes& counted);

    // The same over `data`, at `DataIndex`.
    template <class T>
    void InPutByte(const T& value) {
        if constexpr (std::is_convertible_v<T, View>)
            InPutByte(data, DataIndex, ShortCount(value));
        InPutByte(data, DataIndex, value);
    }
    template <class T>
    void OutPutVariable(T& value) {
        OutPutVariable(data, DataIndex, value);
    }
    /// Reads a text of a known size, which has no count.
    void OutPutVariable(int size, std::string& text);

    bool Getbool() { return Get<bool>(); }
    std::uint8_t Getbyte() { return Get<std::uint8_t>(); }
    std::int16_t Getshort() { return Get<std::int16_t>(); }
    std::uint16_t Getushort() { return Get<std::uint16_t>(); }
    std::int32_t Getint() { return Get<std::int32_t>(); }
    std::uint32_t Getuint() { return Get<std::uint32_t>(); }
    std::int64_t Getlong() { return Get<std::int64_t>(); }
    std::uint64_t Getulong() { return Get<std::uint64_t>(); }
    float Getfloat() { return Get<float>(); }
    double Getdouble() { return Get<double>(); }
    std::string Getstring() { return Get<std::string>(); }
    glm::vec3 GetVector3() { return Get<glm::vec3>(); }
    Bytes GetBytes() { return Get<Bytes>(); }
    /// Reads a byte array, and gives a reader over a copy of it.
    ByteData GetByteArray();

    /// The first `count` bytes; the second form puts their 4-byte count in front.
    static Bytes ArrayCopy(View bytes, int count);
    static Bytes ArrayCopyLenthAdd(View bytes, int count);
    /// Everything before `DataIndex`.
    Bytes GetTrimByteData() const { return ArrayCopy(data, DataIndex); }

    Buffer data;
    int DataIndex = 0;

private:
    /// Moves the index over `count` bytes, and returns where they start.
    static int Advance(View bytes, int& index, std::int64_t count);
    static View Take(View bytes, int& index, int count);
    static std::int16_t ShortCount(View bytes);

    template <class T>
    T Get() {
        T value{};
        OutPutVariable(value);
        return value;
    }

    Bytes owned_;
};

} // namespace game
