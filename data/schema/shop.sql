-- Shop, recharge, VIP, lucky draw and daily activity.
-- kaibao_probabilities is a brace list {p,p,...}; vipdialog_presentList is {(type,id,num),...}.
CREATE TABLE charge (
  charge_id TEXT,
  charge_type TEXT,
  charge_name TEXT,
  charge_desc TEXT,
  charge_money TEXT,
  charge_gold TEXT
);
INSERT INTO charge VALUES ('1', 'sample', 'Sample gold pack', 'Sample offer', '5', '60');

CREATE TABLE kaibao (
  kaibao_ID TEXT,
  kaibao_name TEXT,
  kaibao_des TEXT,
  kaibao_silver TEXT,
  kaibao_gold TEXT,
  kaibao_tp TEXT,
  kaibao_configFile TEXT,
  kaibao_pic TEXT,
  kaibao_level TEXT,
  kaibao_VIPLevel TEXT,
  kaibao_type TEXT,
  kaibao_discount TEXT,
  kaibao_onCheap TEXT,
  kaibao_sortIndex TEXT,
  kaibao_probabilities TEXT
);
INSERT INTO kaibao VALUES ('1', 'Sample pack', 'Sample card pack', '1000', '0', '0', 'samplepack.plist',
  'samplepack', '1', '0', '1', '100', '0', '1', '{60,30,10}');
INSERT INTO kaibao VALUES ('2', 'Sample gold pack', 'Sample card pack for gold', '0', '50', '0',
  'samplegoldpack.plist', 'samplegoldpack', '5', '1', '1', '80', '1', '2', '{40,40,20}');

CREATE TABLE tradecityconfig (
  tradecityconfig_sellID TEXT,
  tradecityconfig_goodsType TEXT,
  tradecityconfig_sellGoodsID TEXT,
  tradecityconfig_goodsNum TEXT,
  tradecityconfig_moneyType TEXT,
  tradecityconfig_price TEXT,
  tradecityconfig_discount TEXT,
  tradecityconfig_buyLevel TEXT,
  tradecityconfig_VIPLevel TEXT,
  tradecityconfig_type TEXT,
  tradecityconfig_onCheap TEXT,
  tradecityconfig_sortIndex TEXT
);
INSERT INTO tradecityconfig VALUES ('1', '1', '1001', '1', '1', '20', '100', '1', '0', '1', '0', '1');

CREATE TABLE vipparams (
  vipparam_vipLevel TEXT,
  vipparam_gold TEXT,
  vipparam_energyPerDay TEXT,
  vipparam_energyPrice TEXT,
  vipparam_taxTime TEXT,
  vipparam_taxPrice TEXT
);
INSERT INTO vipparams VALUES ('0', '0', '2', '10', '1', '5');
INSERT INTO vipparams VALUES ('1', '100', '1', '20', '1', '10');

CREATE TABLE vipdialog (
  vipdialog_vipLevel TEXT,
  vipdialog_dialogType TEXT,
  vipdialog_unlockFunctionDes TEXT,
  vipdialog_cardPackageID TEXT,
  vipdialog_cardPackagePic TEXT,
  vipdialog_CardIDs TEXT,
  vipdialog_cardPackageContent TEXT,
  vipdialog_presentDes TEXT,
  vipdialog_presentList TEXT
);
INSERT INTO vipdialog VALUES ('1', '1', 'Sample unlocked functions', '2', 'samplegoldpack', '1001,1002',
  'Sample pack content', 'Sample presents', '{(1,1001,2),(2,3001,1)}');

CREATE TABLE lunpan (
  lunpan_ID TEXT,
  lunpan_desc TEXT,
  lunpan_vip TEXT
);
INSERT INTO lunpan VALUES ('1', 'Sample wheel prize', '0');

CREATE TABLE livelyconfig (
  livelyconfig_IIndex TEXT,
  livelyconfig_ID TEXT,
  livelyconfig_type TEXT,
  livelyconfig_maxNum TEXT,
  livelyconfig_startable TEXT,
  livelyconfig_title TEXT,
  livelyconfig_liveness TEXT,
  livelyconfig_openLevel TEXT
);
INSERT INTO livelyconfig VALUES ('1', '1', '1', '5', '1', 'Sample daily goal', '10', '1');

CREATE TABLE livelyprize (
  livelyprize_IIndex TEXT,
  livelyprize_liveness TEXT,
  livelyprize_soldier1Type TEXT,
  livelyprize_soldier1ID TEXT,
  livelyprize_soldier1Num TEXT,
  livelyprize_soldier2Type TEXT,
  livelyprize_soldier2ID TEXT,
  livelyprize_soldier2Num TEXT,
  livelyprize_ranger1Type TEXT,
  livelyprize_ranger1ID TEXT,
  livelyprize_ranger1Num TEXT,
  livelyprize_ranger2Type TEXT,
  livelyprize_ranger2ID TEXT,
  livelyprize_ranger2Num TEXT,
  livelyprize_master1Type TEXT,
  livelyprize_master1ID TEXT,
  livelyprize_master1Num TEXT,
  livelyprize_master2Type TEXT,
  livelyprize_master2ID TEXT,
  livelyprize_master2Num TEXT,
  livelyprize_pastor1Type TEXT,
  livelyprize_pastor1ID TEXT,
  livelyprize_pastor1Num TEXT,
  livelyprize_pastor2Type TEXT,
  livelyprize_pastor2ID TEXT,
  livelyprize_pastor2Num TEXT
);
INSERT INTO livelyprize VALUES ('1', '50', '1', '101', '1', '2', '0', '500', '1', '201', '1', '2', '0', '500',
  '1', '301', '1', '2', '0', '500', '1', '401', '1', '2', '0', '500');
