#pragma once

#include "engine/Service.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// Integers, floats and texts that outlive the run, in a file that only its owner can read. Reads come from memory;
/// writes are gathered and reach the file in one transaction, so that a kill at any moment leaves a store that opens.
class Preferences : public Service<Preferences> {
public:
    /// Without a path nothing is saved. A damaged file is set aside; one that cannot be opened or made throws.
    explicit Preferences(const std::filesystem::path& file = {});
    ~Preferences();

    /// A key that is missing, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes what has changed now. A failure is logged, and the changes wait for the next attempt.
    void Flush();
    /// Call every frame: flushes a second after the first unsaved change.
    void Update();

private:
    class Store;
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::unique_ptr<Store> store_;
    Values values_;
    std::set<std::string> changed_;
    float unsavedSeconds_ = 0;
};

} // namespace engine
