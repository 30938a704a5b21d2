#pragma once

#include "server/state/Records.h"

namespace server {

struct Count {
    std::string_view IdxKey = "ItIdx";
    std::string_view CntKey = "ItNum";
    int Idx = 0;
    std::int64_t Cnt = 0;

    void Describe(Fields& fields) {
        fields(IdxKey, Idx);
        fields(CntKey, Cnt);
    }
};

/// Amounts by index. One that was never set is 0.
class Counts : public Records<Count> {
public:
    using Records::Records;

    std::int64_t operator[](Key idx) const { return Find(idx) ? Find(idx)->Cnt : 0; }
    std::int64_t Total() const;

    void Set(Key idx, std::int64_t count) { Put(idx).Cnt = count; }
    /// The amount must not be negative. An amount of 0 touches nothing.
    void Add(Key idx, std::int64_t amount);
    void Take(Key idx, std::int64_t amount, Code whenShort);
};

} // namespace server
