-- World boss and arena. AthleticsPrize columns carry no table prefix; rows with a flag picture (_qizi)
-- and rows without one are read by different lookups.
CREATE TABLE WorldBossDesTable (
  WorldBossDesTable_iDes TEXT
);
INSERT INTO WorldBossDesTable VALUES ('Sample world boss description');

CREATE TABLE WorldBossPrizeTable (
  WorldBossPrizeTable_iRankType TEXT,
  WorldBossPrizeTable_iType TEXT,
  WorldBossPrizeTable_iId TEXT,
  WorldBossPrizeTable_iNum TEXT
);
INSERT INTO WorldBossPrizeTable VALUES ('1', '1', '1001', '1');

CREATE TABLE WorldBossRefreshCostTable (
  WorldBossRefreshCost_iCost TEXT
);
INSERT INTO WorldBossRefreshCostTable VALUES ('10');

CREATE TABLE WorldBossMercenary (
  WorldBossMercenary_ID TEXT,
  WorldBossMercenary_MstCardID TEXT,
  WorldBossMercenary_HireCost TEXT
);
INSERT INTO WorldBossMercenary VALUES ('1', '5001', '100');

CREATE TABLE AthleticsPrize (
  _WinTime TEXT,
  _BaoID TEXT,
  _BaoNum TEXT,
  _PrizeGroup TEXT,
  _FanPaiNum TEXT,
  _qizi TEXT,
  _baoxiang TEXT,
  _kaibaoxiang TEXT,
  _prizeTimes TEXT
);
INSERT INTO AthleticsPrize VALUES ('3', '11', '1', '1', '1', '', '', '', '1');
INSERT INTO AthleticsPrize VALUES ('3', '12', '1', '1', '2', 'sampleflag', 'samplechest', 'sampleopenchest', '1');
