#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/framework/SimpleVList.h"

// The customisation's four pages. Each fills its lists when it starts; a cell calls its page's choose
// operation with the cell's value.

class CustomCommonView : public engine::Component {
public:
    static constexpr int FIRST_NUMBER = 2;
    static constexpr int LAST_NUMBER = 21;

    std::vector<int> numbers;
    engine::Ref<engine::InputField> nameTxt;
    engine::Ref<SimpleVList> skinList, numberList;

    // A typed name is cleaned as the first contract cleans it; one that ends up empty changes nothing.
    void onEndEditName();
    void onChooseSkin(int id);
    void onChooseNumber(int id);

    void awake() override;
    void start() override;
};

class CustomHairView : public engine::Component {
public:
    engine::Ref<SimpleVList> sytleList, colorList, beardList;

    void onChooseHairStyle(int id);
    void onChooseHairColor(int id);
    void onChooseBeardStyle(int id);

    void awake() override;
    void start() override;
};

class CustomKitsView : public engine::Component {
public:
    static constexpr int KITS = 30;

    // 1 to 30: the career record keeps no first-pack purchase, which would add 101 and 102.
    static std::vector<int> kits();
    void onChooseKit(int id);

    void start() override;
};

class CustomShoesView : public engine::Component {
public:
    void onChooseShoes(int id);

    void start() override;
};
