#pragma once

/// The panels that `PanelManager::openPanelbyEnum` opens; a and b are that call's two arguments.
enum class PanelEnum {
    None = -1,
    Orders = 0,
    Adverts = 1,
    ContainerUpgrade = 2,  // a: kind, b: where to return to
    LevelUp = 3,
    PutOnSale = 4,  // a: counter
    Market = 5,
    MysticMarket = 6,  // has no panel
    ChangeSale = 7,    // a: counter
    FireBalloon = 8,
    WaitFireBalloon = 9,
    NetError = 10,  // the lost-link notice
    Friends = 11,
    Barn = 12,
    Warehouse = 13,
    Guest = 14,              // a: visitor slot
    ContainerOverflow = 15,  // a: store kind
    NewbieGuide = 16,        // a: guide panel type
    SetGameName = 17,
    OpenBalloon = 18,
    LastItem = 19,
    LackResources = 20,
    SignOut = 21,
    Rankings = 22,
    ShoppingNews = 23,
    Events = 25,
};
