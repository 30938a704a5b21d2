#pragma once

#include "core/JsonDecode.h"

namespace game {

/// Reads a table's row column by column. A read past the row's end throws `std::out_of_range`.
class JsonDecoder {
public:
    /// The row must be a list or null; anything else throws `ConversionError`.
    explicit JsonDecoder(Json row, int startIdx = 0);

    /// A column that does not convert gives the default and a log line.
    template <class T>
    T To() {
        return JsonDecode::To<T>(Take());
    }
    /// These throw `ConversionError` instead.
    template <class T>
    void To(T* data) {
        *data = GenericConvert<T>(Take());
    }
    template <class T>
    void To(std::vector<T>* list) {
        *list = ToList<T>();
    }
    template <class T = Json>
    std::vector<T> ToList() {
        return JsonDecode::ToList<T>(Take());
    }
    template <class T>
    static T GenericConvert(const Json& value) {
        return JsonDecode::Convert<T>(value);
    }

    void SetIndex(int column) { idx = column; }
    /// Skips a column.
    void Next() { ++idx; }

private:
    const Json& Take();

    int idx;
    Json dataList;
};

} // namespace game
