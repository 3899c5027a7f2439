#pragma once

#include <string>
#include <vector>

#include "foundation/records/title_replies.h"
#include "foundation/startup/title_links.h"

// One notice's page. Its object is the panel.
class NoticeDisplayPanel : public Component {
 public:
  Ref<NoticeView> webview;

  void SetData(const std::string& noticeId);
  void Hide();
};

// A row of the list.
class NoticeTitleDisplay : public Component {
 public:
  Ref<Text> notice;      // Shows the date, despite its name,
  Ref<Text> noticeTime;  // and this the title.
  Ref<NoticeDisplayPanel> noticeDisplay;

  void SetData(const Response::Notice& data);
  void DisplayNotice();

 private:
  void OnWake() override;

  std::string noticeId_;
};

// Pages through the notices.
class ListController : public Component {
 public:
  static constexpr int kRowsPerPage = 5;

  std::vector<Ref<NoticeTitleDisplay>> noticeDisplayObjects;
  Ref<Text> listNumberDisplay;
  // Dimmed where there is no page to turn to.
  Ref<Button> previousButton;
  Ref<Button> nextButton;

  void InitList(const std::vector<Response::Notice>& notices);
  void Next() { Display(currentlyDisplayingListIndex_ + 1); }
  void Previous() { Display(currentlyDisplayingListIndex_ - 1); }

 private:
  // A page that does not exist changes nothing.
  void Display(int pageIndex);

  std::vector<std::vector<Response::Notice>> noticeListPartition_;
  int currentlyDisplayingListIndex_ = 0;
};

// The notices of the start reply, behind their button. Its object is the list.
class NoticeListDisplay : public Component {
 public:
  Ref<ListController> clsNoticeListHandler;
  Ref<Button> maintenanceNoticesButton;
  Ref<Text> maintenanceNoticesText;  // Says that there are none.

  void SetData(const Records<Response::Notice>& notices);
  void ShowList();
  void Hide() { Object().SetActive(false); }

 private:
  std::vector<Response::Notice> lstNotices_;
};
