// The economy object and the recipe book live once for the whole run, on scene objects.
#include <gtest/gtest.h>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "platform/engine.h"

using platform::Engine;
using platform::GameObject;

TEST(PersistentObjects, FirstCopySurvivesSceneChangesAndASecondCopyGoesAway) {
  Engine engine;
  engine.registerScene("singletonScene", [](Engine& e) {
    GameObject& o = e.createObject("GameEconomy");
    o.addComponent<GameEconomy>();
    o.addComponent<ProductsGame>();
    e.dontDestroyOnLoad(&o);
  });
  engine.registerScene("Main Menu", [](Engine& e) { e.createObject("Menu"); });
  engine.loadScene("singletonScene");
  engine.runFrame();
  GameEconomy* first = GameEconomy::instance;
  ProductsGame* book = ProductsGame::instance;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(book, nullptr);
  first->levelNumber = 16;  // the map hands the selected level over through the object

  engine.loadScene("Main Menu");
  engine.runFrame();
  EXPECT_EQ(GameEconomy::instance, first);
  EXPECT_EQ(GameEconomy::instance->levelNumber, 16);

  // Coming back to the scene that makes them builds a second copy, which removes itself.
  engine.loadScene("singletonScene");
  engine.runFrames(2);
  EXPECT_EQ(GameEconomy::instance, first);
  EXPECT_EQ(ProductsGame::instance, book);
  EXPECT_EQ(engine.persistentRoot().childCount(), 1u);
}
