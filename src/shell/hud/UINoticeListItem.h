#pragma once

#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class NoticeData;

/// One page of the notices: a picture from the server, which may lead to a web page.
class UINoticeListItem : public ListItem {
public:
    void Set_Config(const NoticeData& notice);

private:
    Bound<Image> Image_Notice{this, "Image_Notice"};
    Bound<CustomButton> NoticeBtn{this, "NoticeBtn"};
};

} // namespace game
