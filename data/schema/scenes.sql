-- Chapter maps: scenes, their map nodes, path points and the triggers on them; dungeons and their prize
-- previews. A trigger id is its path point's id times 1000 plus a number; a path point id is its scene
-- id times 100 plus the stage number. PathPoint_cpPos holds {x,y}.
CREATE TABLE Scenes (
  scenes_ID TEXT,
  scenes_file TEXT,
  scenes_enterMinLevel TEXT,
  scenes_enterMaxLevel TEXT
);
INSERT INTO Scenes VALUES ('1', 'samplescene_1', '1', '99');

CREATE TABLE ScenesNode (
  ScenesNode_ID TEXT,
  ScenesNode_name TEXT,
  ScenesNode_loaded TEXT,
  ScenesNode_background TEXT,
  ScenesNode_width TEXT,
  ScenesNode_height TEXT,
  ScenesNode_soundID TEXT
);
INSERT INTO ScenesNode VALUES ('1', 'Sample chapter', '0', 'samplescene_bg_1', '960', '640', '1');

CREATE TABLE PathPoint (
  PathPoint_ID TEXT,
  PathPoint_sceneID TEXT,
  PathPoint_cpPos TEXT,
  PathPoint_hasDialog TEXT,
  PathPoint_backgroundID TEXT,
  PathPoint_CardID TEXT,
  PathPoint_tipDesID TEXT,
  PathPoint_allowTrigger TEXT,
  PathPoint_battleID TEXT
);
INSERT INTO PathPoint VALUES ('101', '1', '{120,340}', '1', '1', '0', '0', '1', '1');
INSERT INTO PathPoint VALUES ('102', '1', '{480,320}', '0', '1', '0', '0', '1', '2');

CREATE TABLE TriggerContexts (
  TriggerContext_ID TEXT,
  TriggerContext_pathPointID TEXT,
  TriggerContext_type TEXT,
  TriggerContext_des TEXT,
  TriggerContext_nextSceneID TEXT,
  TriggerContext_repeat TEXT,
  TriggerContext_graphIndex TEXT,
  TriggerContext_gold TEXT,
  TriggerContext_silverprize TEXT,
  TriggerContext_expprize TEXT,
  TriggerContext_minLevel TEXT,
  TriggerContext_cardIDPrize TEXT,
  TriggerContext_cardNumPrize TEXT
);
INSERT INTO TriggerContexts VALUES ('101001', '101', '2', 'Sample battle', '0', '1', '101', '0', '100', '50',
  '1', '0', '0');
INSERT INTO TriggerContexts VALUES ('102001', '102', '3', 'Sample passage', '2', '0', '102', '0', '0', '0',
  '1', '0', '0');

CREATE TABLE Fubens (
  Fubens_ID TEXT,
  Fubens_name TEXT,
  Fubens_type TEXT,
  Fubens_pic TEXT,
  Fubens_desc TEXT,
  Fubens_PVEPic TEXT,
  Fubens_difficultyID TEXT,
  Fubens_prizeViewID TEXT,
  Fubens_onlinePrizeViewID TEXT,
  Fubens_price TEXT,
  Fubens_timesDay TEXT,
  Fubens_PVEPos TEXT,
  Fubens_hideByActivity TEXT,
  Fubens_enterNum TEXT,
  Fubens_goodsID TEXT,
  Fubens_costGold TEXT,
  Fubens_isCopyDeck TEXT,
  Fubens_freeTime TEXT
);
INSERT INTO Fubens VALUES ('1', 'Sample dungeon', '1', 'samplefuben', 'Sample dungeon text', 'samplefuben_pve',
  '{1}', '{1}', '{1}', '{0}', '3', '1', '0', '4', '0', '0', '0', '0');

CREATE TABLE FubenPrizePreview (
  FubenPrizePreview_ID TEXT,
  FubenPrizePreview_type TEXT,
  FubenPrizePreview_prizeID TEXT,
  FubenPrizePreview_num TEXT
);
-- The tower's preview cells (TownLayouts_preViewID) are one above the ids here.
INSERT INTO FubenPrizePreview VALUES ('0', '1', '0', '50');
INSERT INTO FubenPrizePreview VALUES ('1', '1', '0', '100');
INSERT INTO FubenPrizePreview VALUES ('1', '3', '1', '1');
