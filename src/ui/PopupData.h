#pragma once

#include "ui/Hashtable.h"
#include "ui/PopupResult.h"

namespace game {

/// `One` confirms with OK; `Two` chooses between Yes and No.
enum class PopupType { None, One, Two };

enum class PopupUI { Undefined, NetErr, AppQuit };

/// What one popup shows, and who hears its answer.
class PopupData {
public:
    /// For a popup that is given nothing; it does not scale in.
    PopupData() = default;
    explicit PopupData(std::string msg, game::PopupResultDel popupResultDel = {});
    PopupData(game::PopupType popupType, std::string msg, game::PopupResultDel popupResultDel = {});
    /// An empty title becomes the standard one.
    PopupData(game::PopupType popupType, std::string title, std::string msg, game::PopupResultDel popupResultDel = {});

    game::PopupType PopupType = PopupType::None;
    game::PopupResultDel PopupResultDel;
    /// Runs, after the popup has gone, when it was closed without an answer.
    std::function<void()> OnUnanswered;
    std::string Title;
    std::string Msg;
    /// Read it with `Attached<T>`.
    std::any PopupObject;
    bool IsTween = false;

    /// Unless they are set, these follow the current language.
    std::string BtnOkText() const;
    std::string BtnYesText() const;
    std::string BtnNoText() const;
    void SetBtnOkText(std::string text) { btnOkText_ = std::move(text); }
    void SetBtnYesText(std::string text) { btnYesText_ = std::move(text); }
    void SetBtnNoText(std::string text) { btnNoText_ = std::move(text); }

    template <class T>
    void AddHash(std::string_view key, T value) {
        hashtable.Set(key, std::move(value));
    }
    template <class T>
    T GetHash(std::string_view key, T fallback = {}) const {
        return hashtable.Get<T>(key, std::move(fallback));
    }
    bool HasHash(std::string_view key) const { return hashtable.Has(key); }

private:
    Hashtable hashtable;
    std::optional<std::string> btnOkText_, btnYesText_, btnNoText_;
};

} // namespace game
