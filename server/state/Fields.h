#pragma once

#include "base/DateTime.h"
#include "base/Json.h"

#include <string>

namespace server {

/// A time as the protocol writes it; the minimum date is "no time".
std::string TimeText(base::DateTime time);

/// Pairs a record's members with their keys. A record lists them once, in `Describe`, and that list serves for replies,
/// for saving and for loading.
class Fields {
public:
    enum class Job { Send, Save, Load };

    explicit Fields(Job job, base::Json values = base::Json::Map()) : Values(std::move(values)), job_(job) {}

    /// A key that an older saved record lacks leaves the member as it is.
    template <class T>
    void operator()(std::string_view key, T& member) {
        if (job_ != Job::Load)
            Values.Set(key, Write(member));
        else if (const base::Json* value = Values.Find(key))
            Read(*value, member);
    }

    /// Saved, but kept from the client.
    template <class T>
    void Private(std::string_view key, T& member) {
        if (job_ != Job::Send)
            (*this)(key, member);
    }

    base::Json Values;

private:
    static base::Json Write(const auto& member) { return member; }
    static base::Json Write(bool member) { return member ? 1 : 0; }
    static base::Json Write(base::DateTime member) { return TimeText(member); }

    template <class Number>
    static void Read(const base::Json& value, Number& member) {
        member = static_cast<Number>(ReadInteger(value));
    }
    static void Read(const base::Json& value, float& member) { member = static_cast<float>(ReadReal(value)); }
    static void Read(const base::Json& value, std::string& member);
    static void Read(const base::Json& value, base::Json& member) { member = value; }
    static void Read(const base::Json& value, base::DateTime& member);
    static std::int64_t ReadInteger(const base::Json& value);
    static double ReadReal(const base::Json& value);

    Job job_;
};

} // namespace server
