#pragma once

#include "ui/PopupBase.h"

namespace game {

class ShopTableData;

/// Whether the package holds goods that skip ads.
bool IsAdSkipPackage(const ShopTableData& row);

/// Asks before a package is bought; OK buys, and the close button and the back key buy nothing. The row is attached as
/// a `RowPtr<ShopTableData>`.
class PopupPackageConfirm : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override { return true; }
    void OnClickBack() override { SendPopupResult(PopupResult::No); }
    void OnClickOk() override { SendPopupResult(PopupResult::Ok, PopupData.PopupObject); }

protected:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};

private:
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

/// For a package that pays every day for a term.
class PopupDailyPackage : public PopupPackageConfirm {
public:
    void Open() override;

private:
    Bound<Image> m_ShopItemImg{this, "ImgShopItem"};
};

/// For the package of goods that skip ads.
class PopupAdSkip : public PopupPackageConfirm {
public:
    void Open() override;
};

} // namespace game
