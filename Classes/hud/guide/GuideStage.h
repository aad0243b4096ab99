#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "data/GameIds.h"
#include "map/animals/AnimalBase.h"
#include "map/objects/SynthetiseBuliding.h"

class AnimalHouse;
class BuildingBase;
class BuildingLayer;
class GameUILayer;
class Land;
class MascotModel;
class Visitor;

// The words that the guide's scripts are written in. Each does nothing when what it acts on is absent.
namespace stage {

// The brand figure's place when it has nothing to stand beside.
inline constexpr GridCell kFigureHome{6, 26};

enum Speaker { Instructor = 0, Friend = 1, Cloud = 9999 };

// A full-screen line of the guide. `overlay` first silences other sounds, `overlayOverSounds` does not.
void overlay(const char* textKey, const char* voice = nullptr, Speaker speaker = Instructor);
void overlayOverSounds(const char* textKey, const char* voice, Speaker speaker = Instructor);

void bubble(const char* textKey);
void hideBubble();
void figureBeside(BuildingBase* building);
void figureTo(GridCell cell);
void arrowAt(const Node* target, Point offset);
void hideArrow();
void openShop(int tab, int modelId);

GameUILayer* hud();
BuildingLayer* map();
MascotModel* figure();
bool onOwnFarm();

BuildingBase* objectWithId(int onlyId);
BuildingBase* firstOf(int modelId);
SynthetiseBuliding* craftingBuilding(int modelId);
AnimalHouse* henHouse();
int henCount();
std::vector<Land*> plots();
Visitor* firstVisitor();

using Hen = AnimalBase::State;
using Life = SynthetiseBuliding::Life;
bool anyHen(Hen state);
Life lifeOf(int modelId);  // NotBuilt when the farm has none

}  // namespace stage
