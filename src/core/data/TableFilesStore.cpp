/*
 * Reads what the shop sells: the ladder of profit multipliers and the products bought with real or
 * game money. Multipliers go into `tables.items` and products into `tables.store`. Products with a
 * store id all pass through `ReadProduct`, which shares one list of used ids, and their callers
 * then set the flags that tell the kinds apart. The rules that compare whole lists come last, when
 * every list is filled.
 */
#include <algorithm>

#include "core/data/DesignerTables.h"
#include "core/data/TableFiles.h"
#include "core/data/TableReader.h"

namespace henvale::TableFiles {
namespace {

// `usedIds` is shared by all the product lists of one load, so an id must be unique across the
// shop and not just within its list. `databaseIndex` does start again from 0 in each list.
IAPProductData ReadProduct(TableReader& row, std::vector<std::string>& usedIds) {
    IAPProductData product;
    product.databaseIndex = row.Index();
    product.productType = row.Enum<IAPProductData::ProductType>("productType", product.productType);
    product.storeIdAndroid = row.Text("storeIdAndroid");
    // A row needs a separate iOS id only where it differs from the Android one.
    product.storeIdIos = row.Text("storeIdIos", product.storeIdAndroid.c_str());
    product.sprite = row.Picture("sprite");
    product.markAsMostPopular = row.Bool("markAsMostPopular");
    // Must come before the id is added, or each product would clash with itself.
    row.Require(std::ranges::count(usedIds, product.storeIdAndroid) == 0, "another product has this store id");
    usedIds.push_back(product.storeIdAndroid);
    return product;
}

}  // namespace

void ReadMultipliers(TableReader& file, DesignerTables& tables) {
    ItemDatabase& items = tables.items;
    file.Rows("profitMultiplierUpgrades", [&](TableReader& row) {
        IAPMultiplierData level;
        level.itemDataBase = &items;
        level.title = row.Text("title");
        level.description = row.Text("description");
        // A row without `chickType` keeps the default effect and index.
        if (row.Has("chickType")) {
            level.effect = IAPMultiplierData::MultiplierEffect::SPECIFIC_CHICKEN_TYPE;
            // The code of the colour is also the row of the hen, because `ReadHens` insists on
            // that order.
            level.chickenTypeEffectIndex = static_cast<int>(row.Enum<ChickType>("chickType"));
        }
        level.sameTypeOrderIndex = row.Int("sameTypeOrderIndex", {0});
        level.profitMultiplier = row.Float("profitMultiplier", {1});
        level.price = row.Money("price");
        level.sprite = row.Picture("sprite");
        level.chickenColor = row.Colour("chickenColor", level.chickenColor);

        // Each currency is a ladder of its own.
        const auto sameLevel = [&](const IAPMultiplierData& other) {
            return other.chickenTypeEffectIndex == level.chickenTypeEffectIndex &&
                   other.price.currency == level.price.currency && other.sameTypeOrderIndex == level.sameTypeOrderIndex;
        };
        // Looks only at earlier rows, so it has to run before this one is added.
        row.Require(std::ranges::none_of(items.profitMultiplierUpgrades, sameLevel),
                    "another row for these hens has this order");
        level.AddNewDatabaseItem(level);
    });
}

void ReadProducts(TableReader& file, DesignerTables& tables) {
    IAPProductDatabase& store = tables.store;
    std::vector<std::string> usedIds;

    file.Rows("hardProducts", [&](TableReader& row) { store.hardProducts.push_back(ReadProduct(row, usedIds)); });
    file.Rows("specialHardProducts", [&](TableReader& row) {
        // `emplace_back` returns the stored product, so the flag is set on the entry itself.
        store.specialHardProducts.emplace_back(ReadProduct(row, usedIds)).isDoubleValueProduct = true;
    });
    // These have a price in game money and no store id, so they do not go through `ReadProduct`.
    file.Rows("softProducts", [&](TableReader& row) {
        store.softProducts.push_back({.basePrice = row.Money("basePrice"),
                                      .hoursOfProfit = row.Float("hoursOfProfit", {0.1f}),
                                      .icon = row.Picture("icon"),
                                      .databaseIndex = row.Index()});
    });
    file.Rows("starterPacks", [&](TableReader& row) {
        IAPProductData& pack = store.starterPacks.emplace_back(ReadProduct(row, usedIds));
        pack.isPackProduct = true;
        pack.packType = row.Enum<IAPProductData::PackType>("packType");
        pack.availableAfterFirstPrestige = row.Bool("availableAfterFirstPrestige");
        pack.repeatAfterEachPrestige = row.Bool("repeatAfterEachPrestige");
        row.Require(pack.packType != IAPProductData::PackType::NONE, "a pack needs one of the shop's two slots");
        // Of the four combinations only one is refused: repeating without waiting for the first
        // prestige.
        row.Require(pack.availableAfterFirstPrestige || !pack.repeatAfterEachPrestige,
                    "only a pack that comes after a prestige can repeat");
    });
    file.Rows("permanentProfitMultipliers", [&](TableReader& row) {
        IAPProductData& cooker = store.permanentProfitMultipliers.emplace_back(ReadProduct(row, usedIds));
        cooker.isPermanentProfitBoostProduct = true;
        // A completed purchase is recognised as an egg cooker by this id.
        const std::string id = "permadouble." + std::to_string(row.Index() + 1);
        // Row 0 must use "permadouble.1" and row 1 "permadouble.2", on both platforms. Leaving out
        // the iOS id satisfies this too, since it falls back to the Android one.
        row.Require(cooker.storeIdAndroid == id && cooker.storeIdIos == id, "the store id must be " + id);
    });

    // Compares only the lengths of the two lists, so a bundle added to one needs a row in the
    // other.
    file.Require(store.specialHardProducts.size() == store.hardProducts.size(),
                 "needs a special twin for each hard bundle");
    file.Require(store.specialHardProducts.size() >= 2, "needs at least two special bundles");
    file.Require(store.permanentProfitMultipliers.size() == 2, "needs two egg cookers");
}

}  // namespace henvale::TableFiles
