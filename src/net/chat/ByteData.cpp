/*
 * Moves values between memory and a byte span at an index that grows with each call. Every access
 * to the bytes goes through `Advance`, the one place that checks bounds, so a new reader or writer
 * must use it too. The member forms work on `data`, which views either `owned_` or the caller's
 * bytes.
 */
#include "net/chat/ByteData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

ByteData::ByteData(int size, int addLenth) : DataIndex(addLenth) {
    if (size < 0 || addLenth < 0)
        throw std::out_of_range("ByteData: a negative size");
    // With `size` 10 and `addLenth` 5 there are 15 bytes, and writing starts at index 5.
    owned_.resize(static_cast<std::size_t>(size) + addLenth);
    data = owned_;
}

int ByteData::Advance(View bytes, int& index, std::int64_t count) {
    // `count` has 64 bits, so the sum cannot overflow. The check precedes the move, so a failure
    // leaves the index alone.
    if (index < 0 || count < 0 || index + count > std::ssize(bytes))
        throw std::out_of_range("ByteData: outside the bytes");
    return std::exchange(index, static_cast<int>(index + count));
}

ByteData::View ByteData::Take(View bytes, int& index, int count) {
    return bytes.subspan(Advance(bytes, index, count), count);
}

std::int16_t ByteData::ShortCount(View bytes) {
    // The most that fits is 32767 bytes. The member `InPutByte` calls this before writing
    // anything.
    if (!std::in_range<std::int16_t>(bytes.size()))
        throw std::out_of_range("ByteData: too many bytes for their count");
    return static_cast<std::int16_t>(bytes.size());
}

void ByteData::InPutByte(Buffer bytes, int& index, std::string_view text) {
    // The count goes in first, so a text that does not fit throws with its count already written.
    InPutByte(bytes, index, static_cast<std::int32_t>(text.size()));
    std::ranges::copy(text, bytes.begin() + Advance(bytes, index, std::ssize(text)));
}

void ByteData::InPutByte(Buffer bytes, int& index, glm::vec3 vector) {
    for (const float coordinate : {vector.x, vector.y, vector.z})
        InPutByte(bytes, index, coordinate);
}

void ByteData::InPutByte(Buffer bytes, int& index, View raw) {
    std::ranges::copy(raw, bytes.begin() + Advance(bytes, index, std::ssize(raw)));
}

void ByteData::OutPutVariable(View bytes, int& index, std::string& text) {
    std::int32_t count = 0;
    OutPutVariable(bytes, index, count);
    // A negative count read from the bytes is rejected here too.
    const View taken = Take(bytes, index, count);
    text.assign(taken.begin(), taken.end());
}

void ByteData::OutPutVariable(View bytes, int& index, glm::vec3& vector) {
    for (float* coordinate : {&vector.x, &vector.y, &vector.z})
        OutPutVariable(bytes, index, *coordinate);
}

void ByteData::OutPutVariable(View bytes, int& index, Bytes& counted) {
    std::int16_t count = 0;
    OutPutVariable(bytes, index, count);
    const View taken = Take(bytes, index, count);
    counted.assign(taken.begin(), taken.end());
}

void ByteData::OutPutVariable(int size, std::string& text) {
    const View taken = Take(data, DataIndex, size);
    text.assign(taken.begin(), taken.end());
}

ByteData ByteData::GetByteArray() {
    // `Buffer{}` selects the constructor over foreign bytes, and `data` is pointed at the copy
    // only once `owned_` has its final storage. Moving a vector keeps that storage, so the view
    // survives the return.
    ByteData reader(Buffer{});
    reader.owned_ = GetBytes();
    reader.data = reader.owned_;
    return reader;
}

ByteData::Bytes ByteData::ArrayCopy(View bytes, int count) {
    int index = 0;
    const View taken = Take(bytes, index, count);
    return {taken.begin(), taken.end()};
}

ByteData::Bytes ByteData::ArrayCopyLenthAdd(View bytes, int count) {
    Bytes copy = ArrayCopy(bytes, count);
    // Makes room for the count, which is then written over the zeros: 3 bytes become 7, starting
    // 3, 0, 0, 0.
    copy.insert(copy.begin(), sizeof(std::int32_t), 0);
    int index = 0;
    InPutByte(copy, index, static_cast<std::int32_t>(count));
    return copy;
}

} // namespace game
