-- Goods and equipment: every item has a Goods row; equipment and consumables have a second row keyed by
-- the goods id. QiangHua lists strengthening levels (rates and effect ids as a,b,c), PeiFang the rune
-- recipes and PacketLevel the bag sizes.
CREATE TABLE Goods (
  Goods_ID TEXT,
  Goods_name TEXT,
  Goods_subClass TEXT,
  Goods_allowOccupation TEXT,
  Goods_allowLevel TEXT,
  Goods_pileNum TEXT,
  Goods_buyPrice TEXT,
  Goods_sellPrice TEXT,
  Goods_rank TEXT,
  Goods_holdBind TEXT,
  Goods_useBind TEXT,
  Goods_bindFlag TEXT,
  Goods_desc TEXT,
  Goods_articleID_z TEXT,
  Goods_articleID_g TEXT,
  Goods_articleID_w TEXT,
  Goods_type TEXT
);
INSERT INTO Goods VALUES ('4001', 'Sample sword', '1', '0', '1', '1', '100', '50', '1', '0', '0', '0', 'Sample equipment', '', '', '', '1');
INSERT INTO Goods VALUES ('4002', 'Sample potion', '1', '0', '1', '20', '10', '5', '0', '0', '0', '0', 'Sample consumable', '', '', '', '2');
INSERT INTO Goods VALUES ('4003', 'Sample rune scroll', '1', '0', '1', '20', '10', '5', '0', '0', '0', '0', 'Sample warrant', '', '', '', '3');

CREATE TABLE Equipment (
  Equipment_goodsID TEXT,
  Equipment_equipPos1 TEXT,
  Equipment_equipPos2 TEXT,
  Equipment_modelIDNoJobA TEXT,
  Equipment_modelIDNoJobB TEXT,
  Equipment_modelIDNoJobC TEXT,
  Equipment_modelIDNoJobD TEXT,
  Equipment_modelIDJob1A TEXT,
  Equipment_modelIDJob1B TEXT,
  Equipment_modelIDJob1C TEXT,
  Equipment_modelIDJob1D TEXT,
  Equipment_modelIDJob2A TEXT,
  Equipment_modelIDJob2B TEXT,
  Equipment_modelIDJob2C TEXT,
  Equipment_modelIDJob2D TEXT,
  Equipment_modelIDJob3A TEXT,
  Equipment_modelIDJob3B TEXT,
  Equipment_modelIDJob3C TEXT,
  Equipment_modelIDJob3D TEXT,
  Equipment_modelIDJob4A TEXT,
  Equipment_modelIDJob4B TEXT,
  Equipment_modelIDJob4C TEXT,
  Equipment_modelIDJob4D TEXT,
  Equipment_effectID TEXT,
  Equipment_maxStarNum TEXT,
  Equipment_effect1 TEXT,
  Equipment_effect2 TEXT,
  Equipment_effect3 TEXT,
  Equipment_effect4 TEXT,
  Equipment_effect5 TEXT,
  Equipment_compundEquipID TEXT,
  Equipment_compundBaseRate TEXT,
  Equipment_validDate TEXT,
  Equipment_xufei0 TEXT,
  Equipment_xufei1 TEXT,
  Equipment_xufei2 TEXT,
  Equipment_skillCardID TEXT
);
INSERT INTO Equipment VALUES ('4001', '1', '0', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '0', '5', '0', '0', '0', '0', '0', '0', '50', '0', '0', '0', '0', '0');

CREATE TABLE Medicament (
  Medicament_goodsID TEXT,
  Medicament_useTime TEXT,
  Medicament_processID TEXT,
  Medicament_param1 TEXT,
  Medicament_param2 TEXT,
  Medicament_param3 TEXT,
  Medicament_param4 TEXT,
  Medicament_param5 TEXT,
  Medicament_param6 TEXT,
  Medicament_param7 TEXT,
  Medicament_param8 TEXT,
  Medicament_param9 TEXT,
  Medicament_param10 TEXT,
  Medicament_BatchUsing TEXT
);
INSERT INTO Medicament VALUES ('4002', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');

CREATE TABLE QiangHua (
  QiangHua_level TEXT,
  QiangHua_succRates TEXT,
  QiangHua_effectIDs TEXT
);
INSERT INTO QiangHua VALUES ('1', '100,90,80,70', '1,2,3');

CREATE TABLE PeiFang (
  _PeiFangID TEXT,
  _FuWenID TEXT,
  _WarrantID TEXT,
  _CostCrystal TEXT,
  _AchievementID TEXT
);
INSERT INTO PeiFang VALUES ('1', '4001', '4003', '10', '0');

CREATE TABLE PacketLevel (
  _PacketLevelID TEXT,
  _Level TEXT,
  _CostGold TEXT
);
INSERT INTO PacketLevel VALUES ('1', '1', '0');
