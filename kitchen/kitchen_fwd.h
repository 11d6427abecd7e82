#pragma once
// Forward declarations of the kitchen classes, so that a header can name a collaborator (in a
// platform::Ref<...> field or a parameter) without pulling in its whole declaration.

// The level run and its counters.
class Table;
struct StoveTutorialData;
class Customer;
class CustomerStayPosition;
class CustomerManager;
class TimerOrCustomer;
class TargetedScript;
class TargetShowigScript;
class Combo;

// Rescue items and small scene effects.
class CoolCandies;
class CupCakes;
class Candy;
class CoolCandiesManager;
class Dustbin;
class EyeAnimations;
class ExclaimationAnimationHandler;

// Pieces and stations.
class KitchenPiece;
class TappingItems;
class Item;
class CookingItem;
class AdOns;
class IngridientName;
class CookingItemManager;
class ItemManager;
class Stove;
class StoveManager;
class OrderServingScript;
class Plate;
class CurveMover;
class PlateManager;
class Maker;
class MakerManager;
class ReadyToServeItems;
class ReadyToServeItemHolder;
class ReadyToServeItemHolderManager;
class OrderImagesHandler;

// The interface, result, map and tutorial classes of the kitchen folder (declared in their own
// headers; what the level run and the stations need of them is in kitchen/ui_hooks.h).
class UI;
class UiMAnager;
class GameComplete;
class Tutorial;
class UpgradeItems;
class LevelManager;
class Level;
class EventLevel;
class CupCakeHandler;
