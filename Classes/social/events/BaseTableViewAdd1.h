#pragma once

#include "component/BaseTableViewCell.h"
#include "social/events/ActivityData.h"

class GetDataHttp;

/// One of an event's top contributors; a tap visits the farm.
class BaseTableViewCell2 : public BaseTableViewCell {
public:
    static BaseTableViewCell2* create() { return make<BaseTableViewCell2>(); }
    void initUI() override;
    void setData(const ActivityPlayerData& row, int index);

private:
    int playerId_ = 0;
    Sprite* head_ = nullptr;
    Label* number_ = nullptr;
    Label* name_ = nullptr;
    Sprite* badge_ = nullptr;
    Label* place_ = nullptr;
};

/// The strip of an event's top contributors, placed by its bottom left corner.
class BaseTableViewAdd1 : public Node, public TableDataSource {
public:
    /// Which list the web server is asked for.
    enum class List { Final = 0, Running = 1 };

    static BaseTableViewAdd1* create() { return make<BaseTableViewAdd1>(); }
    void addTableView(Size viewSize);
    /// Fetches the list; `eventName` is raised when it is there, and the fetcher then holds its rows.
    GetDataHttp* load(int activityId, List list, const std::string& eventName);
    void setRows(const std::vector<ActivityPlayerData>& rows);

    int numberOfCells(TableView*) override { return static_cast<int>(rows_.size()); }
    Size cellSizeAt(TableView*, int) override { return {122, 141}; }
    TableCell* cellAt(TableView* table, int index) override;

private:
    std::vector<ActivityPlayerData> rows_;
    TableView* table_ = nullptr;
};
