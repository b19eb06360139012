// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/PictureMenuItems.h"

namespace korvanto {
namespace {

// Walks the menu's items once, checking the commands among them and collecting commands and keys
// in sets to catch duplicates, then checks the order of the items.
TEST(PictureMenuItemsTest, EveryCommandOnceWithItsKeysAndTheLanguagesLast) {
    std::set<MenuCommand> seen;
    std::set<std::string_view> keys;
    const auto items = PictureMenuItems();
    for (const MenuItem& item : items) {
        if (item.kind != MenuItem::Kind::Command) {
            continue;
        }
        // Insert reports false for a command already seen. Together with the count after the loop,
        // this proves that each command appears exactly once.
        EXPECT_TRUE(seen.insert(item.command).second);
        EXPECT_FALSE(item.keys[0].empty()) << MenuCommandName(item.command);
        for (const std::string_view key : item.keys) {
            // Only the first key is required. Unused places are empty and must be skipped, or the
            // second empty one would count as a duplicate.
            if (!key.empty()) {
                EXPECT_TRUE(keys.insert(key).second) << key << " twice";
            }
        }
        // Compares addresses, so the lookup must return the very item in the list, not an equal
        // copy.
        EXPECT_EQ(&MenuItemOf(item.command), &item);
        EXPECT_FALSE(MenuCommandName(item.command).empty());
    }
    EXPECT_EQ(seen.size(), kMenuCommandCount);
    EXPECT_EQ(items.back().kind, MenuItem::Kind::Languages);
    EXPECT_EQ(items.front().command, MenuCommand::Copy);
    EXPECT_EQ(MenuItemOf(MenuCommand::ZoomIn).keys[1], "Ctrl++");
    EXPECT_TRUE(MenuItemOf(MenuCommand::FullScreen).checkable);
    // No two separators in a row, none first.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_FALSE(items[i].kind == MenuItem::Kind::Separator &&
                     items[i - 1].kind == MenuItem::Kind::Separator);
    }
    EXPECT_NE(items.front().kind, MenuItem::Kind::Separator);
}

}  // namespace
}  // namespace korvanto
