/*
 * Shows one of two tabs from rows held in memory: mailSocialList_ is what the store returned for a
 * tab, and mailSocialListSrc_ holds the indexes of the rows now shown. Tab taps, searches and
 * appearances rebuild the indexes first and reload the table afterwards, because the table's
 * callbacks reach rows through them. A tapped row leads to its player, else its staff member, else
 * a route chosen by its detail. Whatever the next screen needs is stored in the shared selection
 * or in prepareSegRef before the segue starts.
 */
#include "ui/news/news_vc.h"

#include "core/text_case.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/selection.h"
#include "records/staff.h"
#include "ui/kit/button.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segue.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/news/news_cell_vc.h"
#include "ui/shell/panel_screen.h"

namespace ostrel {
namespace {

// Where a row about nobody in particular leads, by its kind, and the panel it opens on.
struct KindRoute {
    std::string_view detail;
    std::string_view panel;  // empty: the panel stays as it is
    std::string_view segue;
};
// Searched in order for an exact match with a row's detail; a detail that is not listed leads
// nowhere.
constexpr KindRoute kKindRoutes[] = {
    {"BlackMonday", "", "blackMonday"},
    {"Minicamp", "", "minicamp"},
    {"Expectations", "Expectations", "goToOffice"},
    {"Office", "Office", "goToOffice"},
    {"Roster", "Roster", "goToRoster"},
};

// The panel an office or roster screen opens on, by what the inbox asked for.
struct PanelRoute {
    std::string_view screen;
    std::string_view ref;
    int panel;
};
// Both screen and ref must match, so a ref left from an earlier tap does nothing on a screen it is
// not listed with.
constexpr PanelRoute kPanelRoutes[] = {
    {"MyTeamOfficeVC", "Expectations", 4},  // the board
    {"MyTeamOfficeVC", "Office", 0},        // the overview
    {"MyTeamRosterVC", "Roster", 0},        // the roster
};

// Counted from zero, so the tab bar needs at least five items.
constexpr int kInboxItem = 4;

}  // namespace

bool mailSocialMatches(const MailSocial& row, const std::string& text) {
    // The spaces keep the end of one field from running into the start of the next as a single
    // word.
    const std::string joined =
        searchForm(row.subject + " " + row.body + " " + row.hashtag + " " + row.detail);
    // Both sides go through searchForm, so they are compared in the same form.
    return joined.find(searchForm(text)) != std::string::npos;
}

void NewsVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    const std::vector<PanelTab> tabs =
        addPanelTabs(*root, "newsTabs", {{"mail", "MAIL"}, {"social", "SOCIAL"}});
    mailBut_ = tabs[0].button, mailBar_ = tabs[0].bar;
    socialBut_ = tabs[1].button, socialBar_ = tabs[1].bar;
    mailBut_->onTap = [this] { mailAct(); };
    socialBut_->onTap = [this] { socialAct(); };
    searchMail_ = root->add<SearchBar>("searchMail");
    searchMail_->placeholder = searchMail_->searchField().placeholder = "Search";
    searchMail_->onTextChanged = [this](const std::string& text) { searchBarTextDidChange(text); };
    searchMail_->onCancel = [this] { searchBarCancelButtonClicked(); };
    mailSocialTable_ = root->add<TableView>("mailSocialTable");
    mailSocialTable_->layout().grow = 1;
    // A phone shows six or seven rows: the browser gets a few screens' worth at a time.
    mailSocialTable_->windowSize = 30;
    // These ids must stay the ones cellForRow dequeues by.
    mailSocialTable_->registerCell(
        "mailCell", [] { return std::make_unique<NewsCellVC>(NewsCellVC::Prototype::Mail); });
    mailSocialTable_->registerCell(
        "socialCell", [] { return std::make_unique<NewsCellVC>(NewsCellVC::Prototype::Social); });
    setView(std::move(root));
}

void NewsVC::viewDidLoad() {
    applyDarkModeSetting();
    // Taps still reach the rows and buttons while the keyboard goes.
    view().addTapGesture({[this] { dismissKeyboard(); }, false});
    mailSocialTable_->dataSource = this;
    mailSocialTable_->delegate = this;
    // The theme call above has already loaded the rows; unless the store changed in between, this
    // recolours the tabs and lists all rows without a second fetch.
    loadMailSocial();
    mailSocialTable_->reloadData();
    if (TabBarController* tabs = tabBarController()) {
        // Guards the index below, which does no bounds check of its own.
        OSTREL_CHECK(tabs->viewControllers().size() > kInboxItem,
                     "the club tab bar has fewer than five tabs");
        tabs->viewControllers()[kInboxItem]->tabBarItem.badgeValue.reset();
    }
}

void NewsVC::viewWillAppear() {
    // This also goes through loadMailSocial, which fetches again if the store's generation has
    // moved.
    applyDarkModeSetting();
    // The rows were read again: a table still counting the rows of before would ask for rows
    // the list may no longer have.
    mailSocialTable_->reloadData();
}

// The query tests readFlag alone, so unread rows of both tabs are marked, whichever was open. The
// rows in mailSocialList_ are separate values and keep their old flag until the next fetch.
void NewsVC::viewDidDisappear() {
    store().write([](WriteTx& tx) {
        for (MailSocial* row : tx.query<MailSocial>(field(&MailSocial::readFlag) == false))
            tx.update(*row, [](MailSocial& m) { m.readFlag = true; });
    });
}

void NewsVC::applyDarkModeSetting() {
    // Comes first because loadMailSocial reads the effective style to colour the tabs.
    ViewController::applyDarkModeSetting();
    loadMailSocial();
}

void NewsVC::loadMailSocial() {
    const Color selected = effectiveStyle() == InterfaceStyle::Light
                               ? uiColor(gameState().userTeam.primaryColor())
                               : Color::white();
    const bool mail = navSelected == 0;
    PanelTab{mailBut_, mailBar_}.mark(mail, selected, Color::systemLightGray());
    PanelTab{socialBut_, socialBar_}.mark(!mail, selected, Color::systemLightGray());
    // Read again only when the store has changed since: the same query would find the same rows.
    const int tab = mail ? 0 : 1;
    // loadedTab_ starts at -1, which matches neither tab, so the first call fetches.
    if (tab != loadedTab_ || loadedGeneration_ != storeGeneration()) {
        // Week settles ties within a season, and preSeasonWeek settles ties within a week.
        mailSocialList_ =
            store().fetch<MailSocial>(field(&MailSocial::type) == (mail ? "Mail" : "Social"),
                                      {by(&MailSocial::season, false), by(&MailSocial::week, false),
                                       by(&MailSocial::preSeasonWeek, false)});
        loadedTab_ = tab;
        loadedGeneration_ = storeGeneration();
    }
    // Runs even when nothing was fetched, so a list narrowed by a search opens out to all rows.
    showAllRows();
}

void NewsVC::showAllRows() {
    // One index per row in fetched order: three rows give 0, 1, 2.
    mailSocialListSrc_.resize(mailSocialList_.size());
    for (std::size_t i = 0; i < mailSocialList_.size(); ++i) mailSocialListSrc_[i] = i;
}

void NewsVC::mailAct() {
    navSelected = 0;
    loadMailSocial();
    mailSocialTable_->reloadData();
}

void NewsVC::socialAct() {
    navSelected = 1;
    loadMailSocial();
    mailSocialTable_->reloadData();
}

void NewsVC::searchBarTextDidChange(const std::string& text) {
    if (text.empty()) {
        showAllRows();
    } else {
        // Matches keep the fetched order. With matches at places 1 and 4 the indexes are {1, 4},
        // and table row 1 shows mailSocialList_[4].
        mailSocialListSrc_.clear();
        for (std::size_t i = 0; i < mailSocialList_.size(); ++i)
            if (mailSocialMatches(mailSocialList_[i], text)) mailSocialListSrc_.push_back(i);
    }
    mailSocialTable_->reloadData();
}

void NewsVC::searchBarCancelButtonClicked() {
    searchMail_->setText("");
    // Restores the rows here, without relying on setText to call the text handler.
    showAllRows();
    searchMail_->endEditing();
    mailSocialTable_->reloadData();
}

int NewsVC::numberOfRows(TableView&, int) {
    return static_cast<int>(mailSocialListSrc_.size());
}

TableViewCell& NewsVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<NewsCellVC>(navSelected != 0 ? "socialCell" : "mailCell");
    cell.configure(shownRow(static_cast<std::size_t>(indexPath.row)), indexPath.row);
    return cell;
}

std::optional<double> NewsVC::heightForRow(TableView&, IndexPath) {
    // Tests navSelected the same way as cellForRow, so each height goes with its cell prototype.
    return navSelected != 0 ? 128 : 92;
}

void NewsVC::didSelectRow(TableView&, IndexPath indexPath) {
    const MailSocial& row = shownRow(static_cast<std::size_t>(indexPath.row));
    // A row about a person opens that person, whatever its kind.
    if (!row.playerIden.empty()) {
        // An id that finds nobody falls through to the staff check and then to the routes by
        // detail.
        if (auto player = store().find<PlayerNew>(row.playerIden)) {
            selection().selectedPlayer = *player;
            return performSegue("newsPlayer", this);
        }
    }
    if (!row.staffIden.empty()) {
        if (auto staff = store().find<StaffNew>(row.staffIden)) {
            selection().selectedStaff = *staff;
            return performSegue("newsStaff", this);
        }
    }
    for (const KindRoute& route : kKindRoutes) {
        if (row.detail != route.detail) continue;
        // Set before the segue because prepareForSegue reads it. A detail of "Expectations" stores
        // that ref, and a destination named MyTeamOfficeVC then opens on panel 4.
        if (!route.panel.empty()) prepareSegRef = route.panel;
        return performSegue(std::string(route.segue), this);
    }
}

void NewsVC::prepareForSegue(Segue& segue) {
    // The cast gives null for a screen without panels, which is then left as it is.
    auto* panels = dynamic_cast<PanelScreen*>(segue.destination.get());
    if (!panels) return;
    for (const PanelRoute& route : kPanelRoutes)
        if (segue.destination->screenName() == route.screen && prepareSegRef == route.ref)
            panels->setNavSelected(route.panel);
}

}  // namespace ostrel
