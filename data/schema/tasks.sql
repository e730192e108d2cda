-- Tasks: templates, their goals (a kind and {key=value;...;} parameters: the piece after the last ";" is
-- never read as a pair, so the lists end with ";;}"), prizes,
-- task groups and description texts.
CREATE TABLE TaskTemplet (
  TaskTemplet_ID TEXT,
  TaskTemplet_name TEXT,
  TaskTemplet_star TEXT,
  TaskTemplet_desID TEXT,
  TaskTemplet_gold TEXT
);
INSERT INTO TaskTemplet VALUES ('1', 'Sample task', '1', '1', '5');

CREATE TABLE TaskTarget (
  TaskTarget_TaskTempletID TEXT,
  TaskTarget_classType TEXT,
  TaskTarget_des TEXT,
  TaskTarget_paramDics TEXT
);
INSERT INTO TaskTarget VALUES ('1', '1', 'Sample goal: reach level 2', '{level=2;;}');

CREATE TABLE TaskPrize (
  prize_TaskTempletID TEXT,
  prize_gold TEXT,
  prize_silver TEXT,
  prize_exp TEXT,
  prize_shuijing TEXT,
  prize_gongxian TEXT,
  prize_cardID TEXT,
  prize_CardNum TEXT,
  prize_huoyue TEXT,
  prize_fixGoodsDicts TEXT
);
INSERT INTO TaskPrize VALUES ('1', '0', '100', '50', '0', '0', '0', '0', '1', '{}');

CREATE TABLE TaskGroup (
  TaskGroup_ID TEXT,
  TaskGroup_type TEXT
);
INSERT INTO TaskGroup VALUES ('1', '1');

CREATE TABLE TaskDes (
  TaskDes_ID TEXT,
  TaskDes_des TEXT
);
INSERT INTO TaskDes VALUES ('1', 'Sample task text');
