// What the contract talks of a player and of a staff member build alike: the steps of a held
// stepper, the distribution's explanations, the texts of the terms, the offer panel with its
// steppers and the panel of the answer.
#pragma once

#include <string>

#include "store/record.h"
#include "ui/kit/view.h"

namespace ostrel {

class SegmentedControl;

// The money step of a held stepper by the tick of the press (none at ticks 1 and 2, then
// larger the longer it is held), and the years step (one, paused at ticks 1 and 2).
Int talksMoneyStep(int tick);
Int talksYearStep(int tick);

// The explanation of distribution choice 0 (front-loaded), 1 (equal) or 2 (bonus).
const char* talksWeightText(int index);
// "1 Year", "0 Year", "3 Years".
std::string talksYears(Int years);
// A year's money before its years: "$3.5m / " + years.
std::string talksTotal(Int money, const std::string& years);

// The offer panel "contractOfferView": headings, the salary, bonus and years steppers (buttons
// "less"/"more" + Salary, Bonus, Length + "But", offers salaryLabel, bonusLabel, lengthLabel,
// asks eSalaryLabel ...), the totals (totalLabel, eTotalLabel), the distribution "reduceCapSeg"
// and its explanation "contractWeight".
struct TalksOfferPanel {
    View* panel = nullptr;
    SegmentedControl* reduceCapSeg = nullptr;
};
TalksOfferPanel addTalksOfferPanel(View& parent);

// The answer's views inside `panel`: two symbols, headline, value title, value, length and
// feedback (responseImg, responseImgB, responseHeadline, responseValueTitle, responseValue,
// responseLength, responseFeedback).
void addTalksResponsePanel(View& panel);

}  // namespace ostrel
