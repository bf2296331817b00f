// The club's inbox: the GM's mail and the league's social feed on two tabs, newest first, with a
// search over the shown tab. A row opens the screen of the player, staff member or club panel it
// is about; leaving the screen marks every unread row of the save read.
#pragma once

#include <string>
#include <vector>

#include "records/news.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class SearchBar;

// Whether a row holds the search text in its subject, body, hashtag or kind, ignoring case.
bool mailSocialMatches(const MailSocial& row, const std::string& text);

class NewsVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(NewsVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void mailAct();
    void socialAct();
    void searchBarTextDidChange(const std::string& text);
    void searchBarCancelButtonClicked();
    // Reads the selected tab's rows and colours the tab buttons; the table is not reloaded.
    void loadMailSocial();
    // The theme rule, then the rows again.
    void applyDarkModeSetting();

    int navSelected = 0;  // 0 mail, anything else the social feed
    std::string prepareSegRef;
    // The rows the table shows, in order.
    std::size_t shownRowCount() const { return mailSocialListSrc_.size(); }
    const MailSocial& shownRow(std::size_t n) const {
        return mailSocialList_[mailSocialListSrc_[n]];
    }

    int numberOfRows(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView&, IndexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;
    void prepareForSegue(Segue& segue) override;

  private:
    void showAllRows();
    std::vector<MailSocial> mailSocialList_;
    // The shown rows, as places in mailSocialList_.
    std::vector<std::size_t> mailSocialListSrc_;
    // What mailSocialList_ holds: the tab and the store's state it was read at.
    int loadedTab_ = -1;
    std::uint64_t loadedGeneration_ = 0;
    Button* mailBut_ = nullptr;
    View* mailBar_ = nullptr;
    Button* socialBut_ = nullptr;
    View* socialBar_ = nullptr;
    SearchBar* searchMail_ = nullptr;
    TableView* mailSocialTable_ = nullptr;
};

}  // namespace ostrel
