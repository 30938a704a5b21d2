#pragma once

#include "base/Json.h"

#include <tsl/ordered_set.h>

#include <optional>
#include <string_view>
#include <vector>

namespace server {

/// One kind of a player's records, which knows which of them the running command has touched.
class Section {
public:
    /// The name is that of the reply section. One that starts with '_' is kept from the client.
    Section(std::vector<Section*>& owner, std::string_view name) : Name(name) { owner.push_back(this); }
    virtual ~Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    bool IsSent() const { return !Name.starts_with('_'); }
    bool HasChanges() const { return !Touched.empty(); }

    /// The section of a reply: with every record, or with those touched.
    virtual base::Json Whole() const = 0;
    virtual base::Json Changes() const = 0;

    /// A record as it is saved; nothing for one that was removed.
    virtual std::optional<base::Json> Save(int idx) const = 0;
    virtual void Load(int idx, base::Json saved) = 0;

    const std::string_view Name;
    /// In the order of the first touch, which is their order in the reply. Kept in a vector, which takes no memory
    /// while the set is empty, as nearly all of a player's sections are between commands.
    tsl::ordered_set<int, std::hash<int>, std::equal_to<int>, std::allocator<int>, std::vector<int>> Touched;
};

} // namespace server
