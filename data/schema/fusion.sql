-- Fusion room: break-down yields, melting slots, melting recipes and transfiguring.
-- cardfenjie holds one material per row; the rows of one quality and pile share their silver.
CREATE TABLE cardfenjie (
  cardfenjie_quality TEXT,
  cardfenjie_pile TEXT,
  cardfenjie_silver TEXT,
  cardfenjie_goodsID TEXT,
  cardfenjie_goodsMin TEXT,
  cardfenjie_goodsMax TEXT,
  cardfenjie_goodsRate TEXT
);
INSERT INTO cardfenjie VALUES ('1', '1', '100', '5001', '1', '2', '50');

CREATE TABLE RonglianLimit (
  RonglianLimit_cardSlotID TEXT,
  RonglianLimit_needLevel TEXT,
  RonglianLimit_cardGoupID TEXT
);
INSERT INTO RonglianLimit VALUES ('1', '10', '1');

CREATE TABLE ronglianpeifang (
  ronglianpeifang_cardID TEXT,
  ronglianpeifang_goodsID1 TEXT,
  ronglianpeifang_goodsNum1 TEXT,
  ronglianpeifang_goodsID2 TEXT,
  ronglianpeifang_goodsNum2 TEXT,
  ronglianpeifang_goodsID3 TEXT,
  ronglianpeifang_goodsNum3 TEXT,
  ronglianpeifang_goodsID4 TEXT,
  ronglianpeifang_goodsNum4 TEXT
);
INSERT INTO ronglianpeifang VALUES ('1001', '5001', '1', '0', '0', '0', '0', '0', '0');

CREATE TABLE DianHua (
  DianHua_quality TEXT,
  DianHua_unique TEXT,
  DianHua_phyle TEXT,
  DianHua_needMoney TEXT,
  DianHua_replaceMoney TEXT,
  DianHua_needGoodsID TEXT,
  DianHua_needGoodsNum TEXT,
  DianHua_alchemyLevel TEXT,
  DianHua_resultQuality TEXT,
  DianHua_needGold TEXT,
  DianHua_replaceGold TEXT
);
INSERT INTO DianHua VALUES ('1', '0', '1', '1000', '2000', '5001', '1', '1', '2', '0', '10');
