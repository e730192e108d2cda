-- Castle buildings, port islands and the tower.
-- An island spans several rows: the first gives its fields; each row carries one parameter, or one luck
-- event when ChuZhengMaTou_paramName is a single character.
CREATE TABLE city (
  city_name TEXT,
  city_type TEXT,
  city_actorlvl TEXT,
  city_level TEXT,
  city_levelPic TEXT,
  city_levelViewPic TEXT,
  city_des TEXT,
  city_ndes TEXT,
  city_taxSilver TEXT,
  city_taxResource TEXT,
  city_conditionResource TEXT,
  city_conditionDependType TEXT,
  city_conditionDependLevel TEXT
);
INSERT INTO city VALUES ('Sample hall', '1', '1', '1', 'samplehall_1', 'samplehall_view_1', 'Sample building',
  'Sample next level', '100', '10', '500', '0', '0');

CREATE TABLE ChuZhengMaTou (
  ChuZhengMaTou_islandID TEXT,
  ChuZhengMaTou_type TEXT,
  ChuZhengMaTou_name TEXT,
  ChuZhengMaTou_needMatouLevel TEXT,
  ChuZhengMaTou_maxHours TEXT,
  ChuZhengMaTou_desID TEXT,
  ChuZhengMaTou_pic TEXT,
  ChuZhengMaTou_needVIPLevel TEXT,
  ChuZhengMaTou_needLevel TEXT,
  ChuZhengMaTou_paramName TEXT,
  ChuZhengMaTou_paramStar TEXT,
  ChuZhengMaTou_paramValue TEXT,
  ChuZhengMaTou_luckID TEXT,
  ChuZhengMaTou_luckName TEXT,
  ChuZhengMaTou_luckDesID TEXT,
  ChuZhengMaTou_luckPic TEXT
);
INSERT INTO ChuZhengMaTou VALUES ('1', '1', 'Sample island', '1', '8', '9001', 'sampleisland', '0', '1',
  'silver', '3', '100', '0', '', '', '');
INSERT INTO ChuZhengMaTou VALUES ('1', '1', 'Sample island', '1', '8', '9001', 'sampleisland', '0', '1',
  'x', '0', '0', '1', 'Sample luck', '9002', 'sampleluck');

CREATE TABLE TownLayouts (
  TownLayouts_index TEXT,
  TownLayouts_minLayout TEXT,
  TownLayouts_maxLayout TEXT,
  TownLayouts_enableRefresh TEXT,
  TownLayouts_refreshPrice TEXT,
  TownLayouts_enterPrice TEXT,
  TownLayouts_prizeSilver TEXT,
  TownLayouts_prizeExp TEXT,
  TownLayouts_preViewID TEXT,
  TownLayouts_resetPrice TEXT
);
INSERT INTO TownLayouts VALUES ('1', '1', '10', '1', '10', '0', '100', '50', '1', '5');
INSERT INTO TownLayouts VALUES ('2', '11', '20', '0', '20', '5', '200', '100', '2', '8');

CREATE TABLE TownGoldPrize (
  TownGoldPrize_layerIndex TEXT,
  TownGoldPrize_num TEXT,
  TownGoldPrize_type TEXT,
  TownGoldPrize_bj TEXT
);
INSERT INTO TownGoldPrize VALUES ('1', '100', '1', 'sampleprize');
