/*
 * Runs the loading of the design tables and keeps the image notices. LoadTableData starts with
 * empty tables and hands a TableDownload four hooks: one requests batches, one passes rows back to
 * LoadGetReferenceDB, and the last two move the title on or lead to a restart.
 */
#include "data/TableDataManager.h"

#include "base/Faults.h"
#include "core/Main.h"
#include "data/rows/NoticeData.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableDownload.h"
#include "net/NetManager.h"
#include "net/URLData.h"
#include "shell/TitleManager.h"

namespace game {

namespace {

void RestartAfterError() {
    NetManager::Instance().ShowFailure([] { Main::Instance().ApplicationRestart(); });
}

void RequestTables(const TableDownload::Batch& batch, NetReceiveDel onReply) {
    NetManager::Instance().GetReferenceDB(batch, std::move(onReply));
}

} // namespace

TableDataManager::TableDataManager() : tables_(std::make_unique<DesignTables>()) {}

// Defined here because the header only forward-declares DesignTables, and unique_ptr needs the
// complete type to delete it.
TableDataManager::~TableDataManager() = default;

void TableDataManager::Init() {
    Singleton::Init();
    tables_ = std::make_unique<DesignTables>();
}

void TableDataManager::LoadTableData(const Json& reply) {
    Init();
    // The Load hook captures this, so the manager has to outlive the download. The member keeps
    // the download alive after this method returns.
    download_ = std::make_shared<TableDownload>(TableDownload::Hooks{
        .Request = RequestTables,
        .Load = [this](int idx, const Json& rows) { return LoadGetReferenceDB(idx, rows); },
        .Complete = [] { TitleManager::Instance().SetState(TitleState::UserInfo); },
        .Fail = RestartAfterError,
    });
    download_->Start(reply);
}

bool TableDataManager::LoadGetReferenceDB(int tableIdx, const Json& rows) {
    return tables_->Load(static_cast<ReferenceDBType>(tableIdx), rows);
}

// Until the first load there is no download to take the cache from, so a default one is used.
void TableDataManager::DeletFileDBTime(int tableIdx) {
    (download_ ? download_->Cache : TableCache()).DeletFileDBTime(tableIdx);
}

void TableDataManager::LoadNoticeTableData(const Json& list) {
    // Clearing first makes the new list replace the old one, even when it is empty.
    tables_->noticeTableDataList.clear();
    for (const Json& record : list.Items())
        Guard("an image notice", [&] { tables_->noticeTableDataList.push_back(std::make_shared<NoticeData>(record)); });
}

RowList<NoticeData> TableDataManager::GetNoticeDataList() const {
    return tables_->noticeTableDataList;
}

bool TableDataManager::CheckNoticeData() const {
    return std::ranges::any_of(tables_->noticeTableDataList, [](const auto& notice) { return notice->IsRunning(); });
}

// Language and server are both part of the key, so each pairing remembers its own notice version.
std::string TableDataManager::GetCheckNewNoticeDataKey() const {
    return Format("QN_Check_New_ImgNotice_{0}_{1}", Main::Instance().LanguageCode, URLData::ServerName());
}

} // namespace game
