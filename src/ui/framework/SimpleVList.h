#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/ListData.h"

namespace engine {
class GameObject;
}
class ARender;

// A list of cells, one per data object, as children of its content object; the layout group there places
// them and a scroll view around it scrolls. Writing the data asks for a rebuild in the late frame step, so
// several writes in a frame cost one. Cells of a rebuild are pooled (hidden, kept as children) and reused
// by the next one, the last pooled first.
class SimpleVList : public engine::Component {
public:
    // The cell's layout (or code-built template) copied for each data object.
    std::string renderTemplate;
    bool _needRefreshView = false;
    bool reuseRenders = true;
    DataProvider _dataProvider;
    // The sample cells of the asset are hidden when the list wakes.
    bool clearRendersWhenAwake = true;
    engine::Ref<engine::GameObject> _selectedRender;
    // Told the selected cell's object (null for none) after every selection.
    std::function<void(engine::GameObject*)> onSelectRenderHandler;
    std::vector<engine::Ref<engine::GameObject>> _reuseRenderList;

    const DataProvider& dataProvider() const { return _dataProvider; }
    // Null empties the list at the next rebuild.
    void setDataProvider(DataProvider data);
    // The rebuild asked for, at once (for a screen that needs the cells this frame).
    void refreshNow();
    void refreshView();

    void refreshSelectedRender(engine::GameObject* render);
    engine::GameObject* getSelectedRender() const { return _selectedRender.get(); }
    // Active cells.
    int getRenderNum() const;
    // The first active cell at child position dex or later; null for none.
    engine::GameObject* getRender(int dex) const;
    // The rectangle size of the first cell, when it is shown.
    engine::Vector2 getRenderSize() const;
    engine::Vector2 getRenderSize(int dex) const;
    // The lower-left offset of a cell.
    engine::Vector2 getRenderPos(int dex) const;

    // Add data and cells without a rebuild: the selection stays and the new cells have renderOrder 0.
    void addData(std::any data, bool insertToLast);
    void insertLast(const ListData& arr);
    void insertFirst(const ListData& arr);

    virtual void onInit() {}
    virtual std::string_view getRenderTemplate(const std::any& vo) const;
    virtual engine::GameObject* createRender(const std::any& pData, int nIndex);

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void recycle(engine::GameObject* cell);
    engine::GameObject* takePooled();
    void adjustSiblings();
    std::vector<engine::GameObject*> childObjects() const;
    static ARender* cellOf(const engine::GameObject* o);
};
