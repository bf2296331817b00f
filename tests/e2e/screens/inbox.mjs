// The inbox: the GM's mail, a row opened where it leads, the social feed and a search over it.
const rowsOf = (screen) => screen("NewsVC").locator('[data-id="mailSocialTable"] .row');

export default async function visit({ page, byId, screen, openTab, shot, step, answered }) {
  await openTab("Inbox", "NewsVC");
  const rows = rowsOf(screen);
  // The inbox may be empty early in a season.
  const hasRows = async () => {
    await page.waitForFunction(() => document.querySelector('[data-screen="NewsVC"] [data-id="mailSocialTable"]'));
    return (await rows.count()) > 0;
  };
  await hasRows();
  await shot("inbox-mail");
  if ((await rows.count()) > 0) {
    // Where the newest mail leads, if anywhere: a screen pushed over the inbox, read once the
    // game has answered the tap.
    await rows.first().click();
    await answered();
    const opened = await page.evaluate(() =>
      document.querySelector(".nav-back") ? [...document.querySelectorAll("[data-screen]")].at(-1).dataset.screen : null,
    );
    step(`the first mail opens ${opened ?? "nothing"}`);
    if (opened) {
      await shot(`inbox-mail-opens-${opened}`);
      await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
      await page.locator(".nav-back").waitFor({ state: "detached" });
    }
  }

  // The social bar takes the mail bar's colour once the feed is shown: the two differ before the
  // tap as well, so the wait is for the social bar to change.
  const barColour = (id) => page.evaluate((id) => getComputedStyle(document.querySelector(`[data-id="${id}"]`)).backgroundColor, id);
  const mailChosen = await barColour("mailBar");
  await byId("socialBut").click();
  await page.waitForFunction((mailChosen) => {
    const bar = document.querySelector('[data-id="socialBar"]');
    return bar && getComputedStyle(bar).backgroundColor === mailChosen;
  }, mailChosen);
  if (await hasRows()) {
    await shot("inbox-social");
    // A search for the first post's hashtag keeps it, and fewer rows or only rows with it.
    const word = (await rows.first().locator('[data-id$="/socialHashtag"]').textContent()).trim().replace(/^#/, "");
    const before = await rows.count();
    const field = screen("NewsVC").locator(".search-bar input");
    await field.fill(word);
    await page.waitForFunction(
      ([word, before]) => {
        const shown = [...document.querySelectorAll('[data-screen="NewsVC"] [data-id="mailSocialTable"] .row')];
        const holds = (r) => r.textContent.toLowerCase().includes(word.toLowerCase());
        return shown.length > 0 && holds(shown[0]) && (shown.length < before || shown.every(holds));
      },
      [word, before],
    );
    await shot("inbox-social-search");
    await field.fill("");
  }
  await byId("mailBut").click();
  await openTab("Club", "MyTeamOverviewVC");
}
