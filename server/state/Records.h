#pragma once

#include "server/frame/Kinds.h"
#include "server/frame/Refusal.h"
#include "server/state/Fields.h"
#include "server/state/Section.h"

#include <map>
#include <ranges>

namespace server {

/// Records by index. A record has an `int Idx` and a `Describe(Fields&)`. References to one last until it is removed.
template <class Record>
class Records : public Section {
public:
    /// New records start as the blank one, and a removed one is sent as that with its index.
    Records(std::vector<Section*>& owner, std::string_view name, Record blank = {})
        : Section(owner, name), blank_(std::move(blank)) {}

    /// In the order of their indexes.
    auto All() const { return std::views::values(records_); }
    const Record* Find(Key idx) const { return base::FindValue(records_, idx.Value); }

    /// These two refuse the command with `Code::NotFound` when there is no such record.
    const Record& Get(Key idx) const {
        Require(Find(idx), Code::NotFound, Name);
        return *Find(idx);
    }
    Record& Edit(Key idx) { return Put(Get(idx).Idx); }

    /// The record for changing, made first if there is none.
    Record& Put(Key idx) {
        Touched.insert(idx.Value);
        return records_.try_emplace(idx.Value, Blank(idx.Value)).first->second;
    }

    /// A new record after the last one, or in the first gap once the limit is reached. Refuses when there is no room.
    Record& Add(int highestIdx) {
        int idx = records_.empty() ? 1 : records_.rbegin()->first + 1;
        if (idx > highestIdx) {
            for (idx = 1; Find(idx);)
                ++idx;
        }
        Require(idx <= highestIdx, Code::LimitReached, Name);
        return Put(idx);
    }

    void Remove(Key idx) {
        Edit(idx);
        records_.erase(idx.Value);
    }

    base::Json Whole() const override { return Sent(std::views::keys(records_)); }
    base::Json Changes() const override { return Sent(Touched); }

    std::optional<base::Json> Save(int idx) const override {
        return Find(idx) ? std::optional(Write(idx, Fields::Job::Save)) : std::nullopt;
    }

    void Load(int idx, base::Json saved) override {
        Fields fields(Fields::Job::Load, std::move(saved));
        (records_[idx] = Blank(idx)).Describe(fields);
    }

protected:
    base::Json Write(int idx, Fields::Job job) const {
        Record record = Find(idx) ? *Find(idx) : Blank(idx);
        Fields fields(job);
        record.Describe(fields);
        return std::move(fields.Values);
    }

private:
    Record Blank(int idx) const {
        Record record = blank_;
        record.Idx = idx;
        return record;
    }

    base::Json Sent(const auto& indexes) const {
        base::Json section = base::Json::Map();
        for (const int idx : indexes)
            section.Set(std::to_string(idx), Write(idx, Fields::Job::Send));
        return section;
    }

    const Record blank_;
    std::map<int, Record> records_;
};

/// A section that is one record and not a collection of them.
template <class Record>
class OneRecord : private Records<Record> {
public:
    OneRecord(std::vector<Section*>& owner, std::string_view name, int idx) : Records<Record>(owner, name), idx_(idx) {}

    const Record* operator->() const { return &this->Get(idx_); }
    /// Null while the record has never been made.
    const Record* Find() const { return Records<Record>::Find(idx_); }
    Record& Edit() { return this->Put(idx_); }
    const Section& AsSection() const { return *this; }

private:
    base::Json Whole() const override { return this->Write(idx_, Fields::Job::Send); }
    base::Json Changes() const override { return Whole(); }

    const int idx_;
};

} // namespace server
