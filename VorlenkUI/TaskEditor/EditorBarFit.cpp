/*
 * Shares a given width out among button titles by trying layouts from the fullest to the barest
 * and returning the first that fits. leaving() makes a candidate by dropping titles, capped()
 * narrows the value titles in it, and width() measures the outcome. Rooms stay in button order,
 * with 0 for a dropped title.
 */
#include "VorlenkUI/TaskEditor/EditorBarFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorlenk {

namespace {

using Button = EditorBarFit::Button;

// The rooms with the last `plain` fixed words and the last `told` told values left to their glyphs.
std::vector<double> leaving(const std::vector<Button>& buttons, size_t plain, size_t told) {
    std::vector<double> rooms(buttons.size());
    // Counted from the end: with told = 1 and value titles at indexes 0, 1 and 3, button 3 alone
    // loses its title among them.
    for (size_t i = buttons.size(); i-- > 0;) {
        size_t& dropping = buttons[i].tellsValue ? told : plain;
        rooms[i] = dropping > 0 ? 0 : buttons[i].titleWidth;
        if (dropping > 0)
            --dropping;
    }
    return rooms;
}

std::vector<double> capped(const std::vector<Button>& buttons, std::vector<double> rooms, double cap) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].tellsValue && rooms[i] > 0)
            rooms[i] = std::min(rooms[i], cap);
    return rooms;
}

} // namespace

double EditorBarFit::width(const std::vector<Button>& buttons, const std::vector<double>& rooms,
                           double titleGap, double fixedWidth) {
    double total = fixedWidth;
    for (size_t i = 0; i < buttons.size(); ++i)
        total += buttons[i].glyphWidth + (rooms[i] > 0 ? titleGap + rooms[i] : 0);
    return total;
}

std::vector<double> EditorBarFit::titleRooms(const std::vector<Button>& buttons, double titleGap,
                                             double fixedWidth, double availableWidth) {
    const auto fits = [&](const std::vector<double>& rooms) {
        return width(buttons, rooms, titleGap, fixedWidth) <= availableWidth;
    };
    // The widest whole-point cap of the told values, not below `least`, with which the bar fits: the
    // room left for their titles shared out, the shorter titles whole and the others alike.
    const auto fitted = [&](const std::vector<double>& rooms,
                            double least) -> std::optional<std::vector<double>> {
        if (fits(rooms))
            return rooms;
        std::vector<double> told;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].tellsValue && rooms[i] > 0)
                told.push_back(rooms[i]);
        std::ranges::sort(told);
        // Capping at 0 takes the value titles out of the sum together with their gaps. The gaps
        // are needed again once the titles return, so they are subtracted separately.
        double room = availableWidth - width(buttons, capped(buttons, rooms, 0), titleGap, fixedWidth) -
                      titleGap * double(told.size());
        double cap = 0;
        // Shortest first, so what a short title leaves unused goes to the longer ones. Room 200
        // for titles of 50, 120 and 130: the share of 66.7 exceeds 50, leaving 150; the next
        // share, 75, is below 120 and becomes the cap, for 50, 75 and 75.
        for (size_t i = 0; i < told.size(); ++i) {
            const double share = room / double(told.size() - i);
            if (share <= told[i]) {
                cap = std::floor(share);
                break;
            }
            room -= told[i];
        }
        if (told.empty() || cap < least)
            return std::nullopt;
        return capped(buttons, rooms, cap);
    };
    const size_t plain =
        size_t(std::count_if(buttons.begin(), buttons.end(), [](const Button& b) { return !b.tellsValue; }));
    const size_t told = buttons.size() - plain;
    if (const auto rooms = fitted(leaving(buttons, 0, 0), comfortableTitle))
        return *rooms;
    for (size_t dropped = 0; dropped <= told; ++dropped)
        if (const auto rooms = fitted(leaving(buttons, plain, dropped), shortestTitle))
            return *rooms;
    // Reached when even the bare glyphs are wider than the bar; the zeros are returned all the
    // same.
    return std::vector<double>(buttons.size(), 0);
}

} // namespace vorlenk
