#pragma once

// The career's match items: one entry per item id, removed when its count reaches 0.
class K4RItemUtil {
public:
    // 0 for an item the career does not hold (or without a career).
    static int getItemNum(int id);
    // Adds num of the item; a count of 0 or less is refused (logged): items are only ever added here.
    static void addItem(int id, int num, bool save);
    // Uses one item; logs "you dont have item <id>" and changes nothing when none is held.
    static void comsumeItem(int id, bool save);
};
