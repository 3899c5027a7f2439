/*
 * Lists the notices of the start reply in pages and opens a tapped one in a web view. The list
 * display keeps the notices and deals them out anew, from the first page, each time it opens; the
 * controller spreads one page over a fixed set of rows, and a row hands its id to the panel.
 */
#include "foundation/startup/notices.h"

#include "engine/net/url.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/collections.h"

namespace {

constexpr Color kNoNoticesCaption{0.5f, 0.5f, 0.5f, 0.3f};

}  // namespace

void NoticeDisplayPanel::SetData(const std::string& noticeId) {
  Object().SetActive(true);
  webview->OpenNotice("/initial/start/notice-news?notice_id=" + PercentEncode(noticeId));
}

void NoticeDisplayPanel::Hide() {
  webview->AboutBlank();
  webview->Close();
  Object().SetActive(false);
}

void NoticeTitleDisplay::OnWake() {
  if (noticeId_.empty()) Object().SetActive(false);
}

void NoticeTitleDisplay::SetData(const Response::Notice& data) {
  notice->SetText(data.published);
  noticeTime->SetText(data.title);
  // Set before the row is shown, because OnWake, should it run only then, hides a row without an
  // id.
  noticeId_ = data.notice_id;
  Object().SetActive(true);
}

void NoticeTitleDisplay::DisplayNotice() {
  if (!noticeId_.empty()) noticeDisplay->SetData(noticeId_);
}

void ListController::InitList(const std::vector<Response::Notice>& notices) {
  noticeListPartition_ = GameUtility::SplitList(notices, kRowsPerPage);
  Display(0);
}

void ListController::Display(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= std::ssize(noticeListPartition_)) return;
  currentlyDisplayingListIndex_ = pageIndex;
  const auto& page = noticeListPartition_[pageIndex];
  // The rows are reused for each page: if 12 notices make pages of 5, 5 and 2, the last page hides
  // the third to fifth rows and reads 3/3.
  for (std::size_t row = 0; row < noticeDisplayObjects.size(); ++row) {
    if (row < page.size()) {
      noticeDisplayObjects[row]->SetData(page[row]);
    } else {
      noticeDisplayObjects[row]->Object().SetActive(false);
    }
  }
  listNumberDisplay->SetText(fmt::format("{}/{}", pageIndex + 1, noticeListPartition_.size()));
  if (previousButton) previousButton->SetInteractable(pageIndex > 0);
  if (nextButton) nextButton->SetInteractable(pageIndex + 1 < std::ssize(noticeListPartition_));
}

void NoticeListDisplay::SetData(const Records<Response::Notice>& notices) {
  lstNotices_.clear();
  for (const auto& notice : notices.OrEmpty()) {
    // Entries without a value are dropped, so the tests for emptiness below count only notices
    // that can be shown.
    if (notice) lstNotices_.push_back(*notice);
  }
  maintenanceNoticesText->Object().SetActive(lstNotices_.empty());
  maintenanceNoticesButton->SetInteractable(!lstNotices_.empty());
  if (lstNotices_.empty()) {
    Text& caption = *maintenanceNoticesButton->label;
    caption.color = kNoNoticesCaption;
    caption.SetStyle(caption.Style().Outlined(0));
  }
}

void NoticeListDisplay::ShowList() {
  Object().SetActive(true);
  clsNoticeListHandler->InitList(lstNotices_);
}
