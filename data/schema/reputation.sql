-- Reputation: prestige levels, the rewards that grant prestige and the prestige shop.
-- Reputation_prize: {(type,id,count),...}; ReputationReward_MapsMap: {{chapter,text},...};
-- ReputationReward_TargetsTarget: {{a,b,{v,v,v,text},...},...}; ReputationShop_level:
-- {{level,{goods},...},...}.
CREATE TABLE Reputation (
  Reputation_creditLevel TEXT,
  Reputation_needCredit TEXT,
  Reputation_aliedForcesBreakOut TEXT,
  Reputation_aliedForcesDodge TEXT,
  Reputation_magicBreakOut TEXT,
  Reputation_quality TEXT,
  Reputation_prize TEXT,
  Reputation_CreditType TEXT,
  Reputation_strDes TEXT
);
INSERT INTO Reputation VALUES ('1', '100', '1', '1', '1', '{1,2}', '{(2,0,500)}', '1', 'Sample level');

CREATE TABLE ReputationReward (
  ReputationReward_type TEXT,
  ReputationReward_total TEXT,
  ReputationReward_MapsReward TEXT,
  ReputationReward_MapsMap TEXT,
  ReputationReward_TargetsTarget TEXT
);
INSERT INTO ReputationReward VALUES ('1', '10', '5', '{{1,Sample chapter}}', '{{1,2,{3,4,5,Sample target}}}');

CREATE TABLE ReputationShop (
  ReputationShop_type TEXT,
  ReputationShop_level TEXT
);
INSERT INTO ReputationShop VALUES ('1', '{{1,{10,20,30}}}');
